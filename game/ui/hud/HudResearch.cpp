/*
 * Drives the submarine button: its visibility, dive progress and reminder shake. Tick polls the
 * tutorial and ResearchManager each frame, and OnResearchStateChanged stores the state that
 * RefreshButtonAnimation reads. Both go through Show, which picks between the contents and the
 * widget that replaces them once all research is complete.
 */
#include "game/ui/hud/HudResearch.h"

#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "game/park/hub/ParkManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/NumberFormat.h"
#include "game/ui/screens/WidgetShowing.h"

namespace Velmor {

using EState = ResearchManager::EState;

void HudResearch::Describe(Type<HudResearch>& type)
{
    type.Field("_contents", &HudResearch::_contents);
    type.Field("_disabled", &HudResearch::_disabled);
    type.Field("_progressBar", &HudResearch::_progressBar);
    type.Field("_progressBarSlider", &HudResearch::_progressBarSlider);
    type.Field("_progressBarText", &HudResearch::_progressBarText);
    type.Field("_mark", &HudResearch::_mark);
    type.Field("_btn", &HudResearch::_btn);
    type.Field("_completeAnim", &HudResearch::_completeAnim);
    type.Field("_buttonShake", &HudResearch::_buttonShake);
    type.Field("_researchPromptTime", &HudResearch::_researchPromptTime);
    type.Method("BtnOnPressed", &HudResearch::BtnOnPressed);
}

void HudResearch::Created()
{
    Widgets::Show(_contents, false);
}

void HudResearch::Tick()
{
    // A tutorial module other than RESEARCH hides the button, and the reminder count stands still
    // meanwhile.
    if (FtueController::_pIsFtueActive() && FtueController::_pActiveModuleType() != EModuleType::RESEARCH)
        return Widgets::Show(_contents, false);
    Show();

    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    if (!research || !_progressBarText || !_progressBar)
        return;
    if (research->_pState() != EState::SUB_OUT_GATHERING_RESEARCH)
        return PromptWhenDue();

    if (TimeSpan remaining; research->TryGetRemainingResearchTime(remaining)) {
        _progressBarText->SetText(Widgets::Duration(remaining.TotalSeconds()));
        // The bar counts time spent: a 600 second dive with 150 left shows 450 of 600.
        const double diveSeconds = research->_pResearchTime();
        Widgets::SetProgress(_progressBarSlider, diveSeconds - remaining.TotalSeconds(), diveSeconds);
    }
}

void HudResearch::PromptWhenDue()
{
    _time += Clock::DeltaTime();
    // The shake needs more than _researchPromptTime seconds of frames without a dive. A dive
    // pauses the count and does not reset it.
    if (_time <= _researchPromptTime)
        return;
    _time = 0;
    if (_buttonShake) {
        _buttonShake->SetEnabled(true);
        _buttonShake->Rewind();
        _buttonShake->Play();
    }
}

void HudResearch::Show()
{
    // While the park is closed or the module is incomplete, the widgets are left as they are, not
    // hidden.
    if (!_contents || !_disabled || !FtueController::IsModuleComplete(EModuleType::RESEARCH) ||
        ParkManager::_pState() == EParkState::CLOSED)
        return;
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    if (!research)
        return;

    const bool isAllDone = research->IsAllResearchComplete();
    const bool wasShown = _contents->IsActive();
    Widgets::Show(_disabled, isAllDone);
    Widgets::Show(_contents, !isAllDone);
    // Refreshing only when the contents come back keeps Tick from replaying the clip every frame.
    if (!isAllDone && !wasShown)
        RefreshButtonAnimation();
}

void HudResearch::RefreshButtonAnimation()
{
    const bool isWaiting = _state == EState::SUB_READY_TO_RETURN;
    Widgets::Show(_mark, isWaiting);
    if (!_completeAnim)
        return;
    if (isWaiting)
        return _completeAnim->Play();
    _completeAnim->Stop();
    // A clip stopped part way can leave its object scaled or tilted, so the pose is reset.
    _completeAnim->Owner().SetLocalScale(Math::One);
    _completeAnim->Owner().SetLocalRotation(Math::Euler(0, 0, 0));
}

void HudResearch::OnResearchStateChanged(EState state)
{
    if (!_progressBarText || !_progressBar || !_progressBarSlider || !_contents)
        return;
    // Stored before the refresh, which reads _state to choose between playing and stopping the
    // clip.
    _state = state;
    RefreshButtonAnimation();
    if (state == EState::SUB_OUT_SEQUENCE || state == EState::SUB_IN_SEQUENCE)
        return Widgets::Show(_contents, false);

    Show();
    Widgets::Show(_progressBar, state != EState::SUB_DOCKED);
    // Tick writes the bar only while gathering, so the full bar and the finished text are set
    // here.
    if (state == EState::SUB_READY_TO_RETURN) {
        _progressBarText->SetText(ProjectLocalisationFacade::GetLocalisedText(LOCAL_COMPLETE_NODE));
        Widgets::SetProgress(_progressBarSlider, 1, 1);
    }
}

void HudResearch::BtnOnPressed()
{
    if (const Handle<ResearchManager> research = ResearchManager::_pInstance())
        research->OnCTAButtonPressed();
}

} // namespace Velmor
