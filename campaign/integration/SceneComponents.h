#pragma once

#include "campaign/integration/Prelude.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

/// Activates the objects that need the campaign service, as far as the facade uses it. Content leaves them inactive.
class CampaignSwitch : public Component {
public:
    static void Describe(Type<CampaignSwitch>& type);

private:
    void Started() override;

    Handle<SceneObject> _withCampaigns;
    Handle<SceneObject> _withInGameAds;
};

/// Makes the camera on its object the one whose view of the ads counts.
class OrbiqAdImpressionCamera : public Component {
private:
    void Enabled() override;
    void Disabled() override;
};

/// Puts the campaign manager's branding picture on one material of a renderer, should one arrive.
class VXOMaterialHandler : public Component {
public:
    static constexpr std::array URLS{"https://downloads.velmor.example/downloads/dlc/KEVRAN/vxo_square2.png",
                                     "https://downloads.velmor.example/downloads/dlc/KEVRAN/vxo_square.png"};

    static void Describe(Type<VXOMaterialHandler>& type);

private:
    void Created() override;
    void Refresh();

    Handle<Drawable> _renderer;
    int _materialIndex = 0;
};

/// The widgets of a row for an earlier offer. Nothing fills them, and the button does nothing.
class VXOPreviousOfferSlot : public Component {
public:
    static void Describe(Type<VXOPreviousOfferSlot>& type);

    void OnBtnClaim() {}

private:
    Handle<Label> _titleText;
    Handle<Label> _descText;
    Handle<Image> _goalIcon;
    Handle<SceneObject> _claimBtn;
    Handle<SceneObject> _expired;
};

} // namespace Velmor
