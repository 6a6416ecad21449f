#pragma once

#include "campaign/client/Enumerations.h"
#include "campaign/client/records/OrbiqCampaignShowcaseData.h"

namespace Platform {
class Label;
}

namespace VantrixOrbiqSDK {

class OrbiqCampaignShowcasePopupContent;

/// The showcase's content in a popup of the sample's own, which takes its place on the stack by hand.
class CustomSampleCampaignShowcasePopup : public Component {
public:
    static void Describe(Type<CustomSampleCampaignShowcasePopup>& type);

    void Show(const ShowcaseList& campaignShowcase);
    void Hide();

private:
    Handle<OrbiqCampaignShowcasePopupContent> _content;
};

class CustomSampleErrorPopup : public Component {
public:
    static void Describe(Type<CustomSampleErrorPopup>& type);

    void Show(const std::string& message);
    void Hide() { Owner().SetActive(false); }

private:
    Handle<Label> _errorText;
};

/// Runs the sample scene of a popup that is built without the framework.
class CustomSampleDirector : public Component {
public:
    static void Describe(Type<CustomSampleDirector>& type);

    void OnCampaignShowcase();
    void OnResetSeenItems();

private:
    void OnShowcase(const std::optional<ShowcaseList>& showcase, OrbiqConnectResponseCode code,
                    const std::string& message);

    Handle<CustomSampleCampaignShowcasePopup> _campaignShowcasePopup;
    Handle<CustomSampleErrorPopup> _errorPopup;
    Handle<SceneObject> _loadingIndicator;
};

} // namespace VantrixOrbiqSDK
