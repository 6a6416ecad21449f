#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/Prelude.h"

namespace Velmor {

/// Asks whether the player is having fun, and only then for a review.
class ScreenOverlayRateApp : public ScreenBaseT<ScreenOverlayRateApp> {
public:
    /// Whoever shows the prompt sets this key of the save data, so that it shows once.
    static constexpr std::string_view SAVE_KEY_SHOWN_RATE_POPUP = "sora_ra";

    static void Describe(Type<ScreenOverlayRateApp>& type);

    void OnBtnHavingFunYes() { TogglePanel(true, true); }
    void OnBtnHavingFunNo() { EndFlow(); }
    void OnBtnRateUsYes();
    void OnBtnRateUsNo() { EndFlow(); }
    void TogglePanel(bool isRateUs, bool animate);

private:
    void OnRegisterScreen() override;

    Handle<SceneObject> _havingFunPanel;
    Handle<SceneObject> _rateUsPanel;
};

} // namespace Velmor
