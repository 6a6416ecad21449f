#pragma once

#include "campaign/integration/Prelude.h"

namespace Velmor {

/// What the bridge, the prize claimer and the campaign tab share.
class OrbiqDataShunt {
public:
    static constexpr std::string_view UserIDPrefKey = "OrbiqUserID";

    /// The user to whom prizes belong; none until the server has named one.
    static OptionalText GetUserID();
    static void SetUserID(const OptionalText& userID);

    /// What the player has been shown since the start or the last prize. There is no claim without it.
    inline static std::optional<CampaignList> PromotedCampaigns;

private:
    inline static OptionalText CachedUserID;
};

} // namespace Velmor
