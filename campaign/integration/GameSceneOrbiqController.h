#pragma once

#include "campaign/integration/Prelude.h"

namespace Velmor {

/// Leads to the bridge and the prize claimer of the park that is loaded, which share its object. Without them, each
/// call logs an error.
class GameSceneOrbiqController : public Component {
public:
    static void HandleCampaignHistoryFlow();
    static void HandleCampaignShowcaseFlow();
    /// Without a bridge it calls back at once.
    static void HandleCampaignPromotionFlow(Callback<> onComplete);
    static void HandlePrizeClaimFlow();
    static void TriggerNotificationPolling();
    static void StopNotificationPolling();

private:
    static constexpr std::string_view LOG_TAG = "[GameSceneOrbiqController] ";

    void Created() override;

    template <class Target>
    static Handle<Target> FindFor(std::string_view operation);

    inline static Handle<GameSceneOrbiqController> _pInstance;
};

} // namespace Velmor
