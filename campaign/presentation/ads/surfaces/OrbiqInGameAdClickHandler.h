#pragma once

#include "campaign/client/records/OrbiqInGameAdAssetData.h"
#include "platform/scene/Component.h"

namespace VantrixOrbiqSDK {

enum class OrbiqInGameAdClickHandlerLogFlags { None = 0, Click = 1, Everything = 1 };

/// Opens the shown creative's page when the collider on its object is tapped.
class OrbiqInGameAdClickHandler : public Component {
public:
    struct IgnoreUIElementData {
        static void Describe(Type<IgnoreUIElementData>& type);

        Handle<SceneObject> Object;
    };

    static void Describe(Type<OrbiqInGameAdClickHandler>& type);

    void Configure(AdAssetPtr activeAdAsset) { ActiveAdAsset = std::move(activeAdAsset); }
    void Release() { ActiveAdAsset = nullptr; }

    inline static auto GlobalLogFlags = OrbiqInGameAdClickHandlerLogFlags::None;

    bool ClicksEnabled = false;
    bool PreventClicksThroughUI = true;
    /// These never block a click.
    std::vector<IgnoreUIElementData> IgnoreUIElements;
    AdAssetPtr ActiveAdAsset;
    /// Called in place of opening the page.
    Callback<> CustomClickAction;

private:
    void Created() override;

    void OnClicked();
    bool IsBlockedByUI() const;
    void OpenClickUrl() const;
};

} // namespace VantrixOrbiqSDK
