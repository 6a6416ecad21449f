#pragma once

#include "game/Prelude.h"
#include "platform/ui/Image.h"

namespace Velmor {

// The buttons that open overlays. Each sits on an always-active parent of the button that it shows and hides.

/// Glows while a goal is ready to claim.
class HudGoals : public Component {
public:
    static void Describe(Type<HudGoals>& type);

    void OnPressed();

    bool _pHideForFtue() const { return _hideForFtue; }
    void _pHideForFtue(bool hide) { _hideForFtue = hide; }

private:
    void Created() override;
    void Enabled() override;
    void Tick() override;
    void OnGoalsInitialised();
    void RefreshReadyToClaim();
    void SetReadyToClaim(bool isReady);

    Handle<SceneObject> _btnRect;
    Handle<SceneObject> _notification;
    /// The glow over the button.
    Handle<Image> _btnImg;
    bool _isGoalReadyToClaim = false;
    bool _hideForFtue = false;
};

class HudFishpedia : public Component {
public:
    static void Describe(Type<HudFishpedia>& type);

    void OnPressed();

private:
    void Created() override;
    void Enabled() override;
    void Tick() override;

    Handle<SceneObject> _btn;
    bool _isFtueResearchFtueModuleComplete = false;
};

/// Has a pip while an investment waits in the shop.
class HudShop : public Component {
public:
    static void Describe(Type<HudShop>& type);

    void OnPressed();

private:
    void Enabled() override;
    void Tick() override;

    Handle<SceneObject> _btn;
    Handle<SceneObject> _goNotificationPip;
};

class HudMap : public Component {
public:
    static void Describe(Type<HudMap>& type);

    void OnPressed();
};

class HudSettings : public Component {
public:
    static void Describe(Type<HudSettings>& type);

    void OnPressed();
};

} // namespace Velmor
