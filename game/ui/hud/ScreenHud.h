#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/Prelude.h"

namespace Velmor {

class HudGoalsController;
class IInteractable;

/// The screen that stays over the park. It fades out of the way of areas, cutscenes, lessons and the night.
class ScreenHud : public ScreenBaseT<ScreenHud> {
public:
    static void Describe(Type<ScreenHud>& type);

    /// Both do nothing while the park is closed. The main content brings the goal strip with it.
    void ShowMainContent();
    void ShowGoalContent();
    void HideMainContent(float fadeDuration);
    void HideGoalContent(float fadeDuration);

    void OnBtnCashTapped();
    void OnBtnParkRankTapped();
    void OnBtnGemsTapped();
    void OnTimeScheduleTapped();

private:
    void OnNewScreensRegistered() override;
    void OnInteractionStart(Handle<IInteractable> interactable);
    void HideAllContent();

    Handle<Group> _mainContentCanvasGroup;
    Handle<Group> _goalContentCanvasGroup;
    Handle<HudGoalsController> _goalsController;
    bool _isSubscribed = false;
};

} // namespace Velmor
