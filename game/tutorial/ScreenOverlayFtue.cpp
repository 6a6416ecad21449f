#include "game/tutorial/ScreenOverlayFtue.h"

#include "engine/core/math/Easing.h"
#include "engine/lifecycle/frame/CorountineHelper.h"
#include "game/ui/screens/Widgets.h"
#include "platform/base/Clock.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"

namespace Velmor {

namespace {
constexpr float FADE_SECONDS = 0.5f;
}

void ScreenOverlayFtue::Investor::Describe(Type<Investor>& type)
{
    type.Field("_investor", &Investor::_investor);
    type.Field("_investorObj", &Investor::_investorObj);
}

void ScreenOverlayFtue::Describe(Type<ScreenOverlayFtue>& type)
{
    type.Base<ScreenBase>();
    type.Field("_investors", &ScreenOverlayFtue::_investors);
    type.Field("_txtDialog", &ScreenOverlayFtue::_txtDialog);
    type.Field("_closePrompt", &ScreenOverlayFtue::_closePrompt);
    type.Field("_canvasGroup", &ScreenOverlayFtue::_canvasGroup);
    type.Method("OnPressed", &ScreenOverlayFtue::OnPressed);
}

void ScreenOverlayFtue::Created()
{
    ScreenBase::Created();
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0);
}

void ScreenOverlayFtue::Disabled()
{
    ScreenBase::Disabled();
    ForceStopDialog();
}

void ScreenOverlayFtue::Tick()
{
    ScreenBase::Tick();
    if (!_isRevealingText && _autoDismiss && Clock::Time() - _autoRemoveStartTime >= AUTO_REMOVE_DELAY)
        OnPressed();
}

void ScreenOverlayFtue::ShowDialog(std::string dialogText, EInvestor investor, Callback<> onPressed, bool autoDismiss)
{
    _OnPressed.Clear();
    _OnPressed.Add(std::move(onPressed));
    _autoDismiss = autoDismiss;
    if (!_txtDialog)
        return;

    if (_canvasGroup)
        StartFade(Fade(1));
    ShowInvestor(investor);
    Widgets::Show(_closePrompt, false);
    _textRevealCorountine.Stop();
    _textRevealCorountine = StartRoutine(RevealText(std::move(dialogText)));
}

Routine ScreenOverlayFtue::RevealText(std::string dialogText)
{
    _isRevealingText = true;
    _txtDialog->SetText(dialogText);
    _txtDialog->SetVisibleCharacters(0);
    co_await EndOfFrame();

    _textTotalCharacterLength = _txtDialog->CharacterCount();
    _textCharacterCount = 0;
    while (_textCharacterCount < _textTotalCharacterLength) {
        _txtDialog->SetVisibleCharacters(++_textCharacterCount);
        co_await Seconds(DIALOG_CHARACTER_INTERVAL);
    }
    _txtDialog->SetVisibleCharacters(_textTotalCharacterLength);

    co_await CorountineHelper::_pWaitForQuarterSecond();
    Widgets::Show(_closePrompt, true);
    _isRevealingText = false;
    _autoRemoveStartTime = Clock::Time();
}

void ScreenOverlayFtue::OnPressed()
{
    if (_isRevealingText)
        _textCharacterCount = _textTotalCharacterLength;
    else
        std::exchange(_OnPressed, {}).Raise();
}

void ScreenOverlayFtue::CloseDialogBox(Callback<> onClosed)
{
    _OnDialogClosed.Clear();
    _OnDialogClosed.Add(std::move(onClosed));
    if (!_isRevealingText && _canvasGroup && _pIsShowing())
        StartFade(FadeOutAndClose());
}

void ScreenOverlayFtue::ShowInvestor(EInvestor investor)
{
    for (const Investor& portrait : _investors)
        Widgets::Show(portrait._investorObj, portrait._investor == investor);
}

void ScreenOverlayFtue::ForceStopDialog()
{
    _textRevealCorountine.Stop();
    _isRevealingText = false;
}

void ScreenOverlayFtue::StartFade(Routine fade)
{
    _fade.Stop();
    _fade = StartRoutine(std::move(fade));
}

Routine ScreenOverlayFtue::Fade(float alpha)
{
    const float from = _canvasGroup->Alpha();
    for (float time = 0; time < FADE_SECONDS; time += Clock::DeltaTime()) {
        _canvasGroup->SetAlpha(Easing::Ease(Easing::EaseType::EaseInOut, time, FADE_SECONDS, from, alpha));
        co_await NextFrame();
    }
    _canvasGroup->SetAlpha(alpha);
}

Routine ScreenOverlayFtue::FadeOutAndClose()
{
    co_await Fade(0);
    EndFlow();
}

} // namespace Velmor
