#pragma once

#include "game/ui/screens/Overlay.h"
#include "platform/ui/Label.h"

namespace Velmor {

/// Presents a sum of money, which either of its buttons pays.
class ScreenOverlayGoalComplete : public Overlay<ScreenOverlayGoalComplete> {
public:
    static void Describe(Type<ScreenOverlayGoalComplete>& type);

    void Configure(double amount) { _amount = amount; }
    void OnOkClicked();
    void OnRVClicked();

private:
    void OnShowOverlay() override;
    /// Pays the sum, once however its buttons race, and closes it.
    void GiveRewardWithFX(Handle<SceneObject> start);

    Handle<Label> _contentText;
    Handle<SceneObject> _transOkButton;
    Handle<SceneObject> _transRVButton;

    double _amount = 0;
    bool _isWatchingAd = false;
};

} // namespace Velmor
