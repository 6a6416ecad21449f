/*
 * Splits a showcase campaign into an abstract record with getters and a final class that parses
 * the JSON, while the pointer aliases give users only the abstract, const part.
 */
#pragma once

#include "campaign/client/records/OrbiqMediaContainer.h"
#include "platform/base/Json.h"

namespace VantrixOrbiqSDK {

/// A campaign as the showcase shows it: a name and a picture.
class OrbiqCampaignShowcaseData {
public:
    virtual ~OrbiqCampaignShowcaseData() = default;

    const OptionalText& id() const { return _id; }
    const std::string& campaignName() const { return _campaignName; }
    virtual void GetTexture(const OptionalText& cookie, OnTextureGet onGet) const = 0;

protected:
    OptionalText _id;
    std::string _campaignName;
};

class OrbiqCampaignShowcaseDataInternal final : public OrbiqCampaignShowcaseData {
public:
    explicit OrbiqCampaignShowcaseDataInternal(const Json& json);

    void GetTexture(const OptionalText& cookie, OnTextureGet onGet) const override;

private:
    // Has no getter, so holders of a `ShowcasePtr` reach the picture only through `GetTexture`.
    std::string _campaignImageUrl;
};

using ShowcasePtr = std::shared_ptr<const OrbiqCampaignShowcaseData>;
using ShowcaseList = std::vector<ShowcasePtr>;

} // namespace VantrixOrbiqSDK
