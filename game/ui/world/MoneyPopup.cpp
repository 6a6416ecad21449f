/*
 * Switches between a progress dial and a ready marker, and flies an amount upwards. PlaceMoneyText
 * must succeed before FloatMoneyText is called, as only the former checks the widgets. The flight
 * is a chain of tweens: the move ends in the fade, and the fade ends by hiding the content and
 * going back to the interval state.
 */
#include "game/ui/world/MoneyPopup.h"

#include "game/GlobalDefines.h"
#include "game/park/camera/CameraController.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/world/LookAtCamera.h"
#include "game/ui/world/ProgressPopup.h"
#include "platform/animation/Tween.h"

namespace Velmor {

void MoneyPopup::Describe(Type<MoneyPopup>& type)
{
    type.Field("_ready", &MoneyPopup::_ready);
    type.Field("_progressPopup", &MoneyPopup::_progressPopup);
    type.Field("_moneyText", &MoneyPopup::_moneyText);
    type.Field("_content", &MoneyPopup::_content);
    type.Field("_moneyCanvasGroup", &MoneyPopup::_moneyCanvasGroup);
}

void MoneyPopup::Created()
{
    Widgets::Show(_content, false);
    if (_progressPopup)
        _progressPopup->Remove();
}

void MoneyPopup::Tick()
{
    LookAtCamera::Face(Owner());
}

void MoneyPopup::SwitchState(AreaItemMoneyGenerator::EState state)
{
    // A popup with only one of the two ignores states altogether.
    if (!_progressPopup || !_ready)
        return;
    const bool isReady = state != AreaItemMoneyGenerator::EState::INTERVAL;
    Widgets::Show(_ready, isReady);
    if (isReady)
        _progressPopup->Remove();
    else
        _progressPopup->Show();
}

void MoneyPopup::UpdateProgressDial(float value)
{
    if (_progressPopup)
        _progressPopup->UpdateProgress(value);
}

bool MoneyPopup::PlaceMoneyText(double value, Vec3 position)
{
    if (!_moneyText || !_content || !_moneyCanvasGroup)
        return false;
    // An amount still in flight would otherwise go on moving and fading the new one, and its
    // completion would hide it.
    Tween::KillAll(_content);
    Tween::KillAll(_moneyCanvasGroup);
    _moneyCanvasGroup->SetAlpha(1);
    _moneyText->SetText("+" + GlobalDefines::DoubleToFormattedString(value));
    _content->SetActive(true);
    _content->SetPosition(position);
    return true;
}

void MoneyPopup::FloatMoneyText(float delay)
{
    // The goal is fixed now, before the delay runs, so the content must already stand where it is
    // to start. With no delay the whole flight takes 0.75 + 0.35 = 1.1 seconds.
    const Vec3 top = _content->Position() + _content->Up() * MONEY_TEXT_UP_OFFSET;
    Tween::Move(_content, top, MOVE_DURATION)
        .Delay(delay)
        .Ease(EEase::IN_OUT_QUAD)
        .OnComplete({this, &MoneyPopup::FadeMoneyText});
}

void MoneyPopup::FadeMoneyText()
{
    const auto hide = [this] {
        _content->SetActive(false);
        SwitchState(AreaItemMoneyGenerator::EState::INTERVAL);
    };
    Tween::Fade(_moneyCanvasGroup, 0, FADE_DURATION).Ease(EEase::IN_OUT_QUAD).OnComplete({this, hide});
}

bool MoneyPopup::IsCameraBeingMoved()
{
    return CameraController::_pIsDragging() || CameraController::_pIsZooming();
}

} // namespace Velmor
