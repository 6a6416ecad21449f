#include "game/tutorial/ScreenOverlayFtue.h"

#include "engine/core/math/Easing.h"
#include "engine/lifecycle/frame/CorountineHelper.h"
#include "game/ui/screens/WidgetShowing.h"
#include "platform/animation/Tween.h"
#include "platform/base/Clock.h"
#include "platform/render/Screen.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layouts.h"

namespace Velmor {

namespace {

constexpr float FADE_SECONDS = 0.5f;
/// How quickly the card and the speech move to make room, as a share of the way left each second.
constexpr float ROOM_SPEED = 10;
constexpr float ROOM_RETURN_SECONDS = 0.3f;
/// Between the card and the speech, and between either and the window's edge.
constexpr float ROOM_GAP_PIXELS = 12;

/// The box and whatever of its children shows, in pixels.
Rect Extent(Box& box)
{
    Rect extent = box.ScreenRect();
    for (int i = 0; i < box.Owner().ChildCount(); ++i) {
        SceneObject& child = box.Owner().Child(i);
        if (const Handle<Box> part = child.GetComponent<Box>(); part && child.IsActiveInHierarchy()) {
            const Rect rect = part->ScreenRect();
            extent = Rect::FromMinMax(glm::min(extent.Min(), rect.Min()), glm::max(extent.Max(), rect.Max()));
        }
    }
    return extent;
}

/// Pixels for each unit of the box's own position.
Vec2 PixelsPerUnit(Box& box)
{
    return box.ScreenRect().Size() / glm::max(box.LocalRect().Size(), Vec2(1));
}

struct Room {
    Vec2 speech{};
    Vec2 card{};
};

/// How far each moves, in pixels, from where they stand now.
Room RoomBetween(const Rect& speech, const Rect& card)
{
    const Vec2 window = Screen::Size();
    Room room;
    const float sideBySide = speech.width + ROOM_GAP_PIXELS + card.width;
    if (sideBySide + 2 * ROOM_GAP_PIXELS <= window.x) {
        const float left = (window.x - sideBySide) / 2;
        room.speech.x = left - speech.x;
        room.card.x = left + speech.width + ROOM_GAP_PIXELS - card.x;
        return room;
    }
    const float clear = speech.Max().y + ROOM_GAP_PIXELS - card.y;
    const float headroom = window.y - ROOM_GAP_PIXELS - card.Max().y;
    room.card.y = std::clamp(clear, 0.f, std::max(headroom, 0.f));
    return room;
}

} // namespace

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
    type.Field("_speech", &ScreenOverlayFtue::_speech);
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
    GiveBackRoom();
}

void ScreenOverlayFtue::Tick()
{
    ScreenBase::Tick();
    MakeRoom();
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
    // A line that speaks of no card says it where the speech belongs.
    if (!_roomCard)
        GiveBackRoom();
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

void ScreenOverlayFtue::MakeRoomFor(Handle<Box> card)
{
    GiveBackRoom();
    if (!card || !_speech)
        return;
    _roomCard = card;
    _cardHome = card->AnchoredPosition();
    _speechHome = _speech->AnchoredPosition();
    const Handle<LineLayout> layout = card->GetComponent<LineLayout>();
    _cardFitMargin = layout ? layout->FitMargin() : std::nullopt;
}

Rect ScreenOverlayFtue::SpeechPixels() const
{
    return _speech ? Extent(*_speech) : Rect{};
}

// Measured from home every frame, so that it follows the window's size and the card's own layout.
void ScreenOverlayFtue::MakeRoom()
{
    if (!_roomCard)
        return;
    if (!_roomCard->Owner().IsActiveInHierarchy())
        return GiveBackRoom();
    const Vec2 speechAt = _speech->AnchoredPosition();
    const Vec2 cardAt = _roomCard->AnchoredPosition();
    _speech->SetAnchoredPosition(*_speechHome);
    _roomCard->SetAnchoredPosition(_cardHome);
    FitCardAbove(Extent(*_speech));
    const Room room = RoomBetween(Extent(*_speech), Extent(*_roomCard));

    const float share = 1 - std::exp(-ROOM_SPEED * Clock::DeltaTime());
    _speech->SetAnchoredPosition(glm::mix(speechAt, *_speechHome + room.speech / PixelsPerUnit(*_speech), share));
    _roomCard->SetAnchoredPosition(glm::mix(cardAt, _cardHome + room.card / PixelsPerUnit(*_roomCard), share));
}

// A card that fits itself to the window keeps as far from the top as it did, and from the bottom as far as the speech
// reaches; where they stand side by side, it keeps its own margin.
void ScreenOverlayFtue::FitCardAbove(const Rect& speech)
{
    const Handle<LineLayout> layout = _roomCard->GetComponent<LineLayout>();
    const Handle<Box> parent = Box::Above(_roomCard->Owner());
    if (!layout || !_cardFitMargin || !parent)
        return;
    const Rect card = Extent(*_roomCard);
    const bool isSideBySide = speech.width + card.width + 3 * ROOM_GAP_PIXELS <= Screen::Size().x;
    const Rect space = parent->ScreenRect();
    const float unitsPerPixel = parent->LocalRect().height / std::max(space.height, 1.f);
    const float bottom = (speech.Max().y + ROOM_GAP_PIXELS - space.y) * unitsPerPixel;
    layout->SetFitMargin(isSideBySide ? *_cardFitMargin : std::max(*_cardFitMargin, (bottom + *_cardFitMargin) / 2));
    _roomCard->LayOutNow();
}

void ScreenOverlayFtue::GiveBackRoom()
{
    SendCardHome(0);
    if (_speechHome)
        _speech->SetAnchoredPosition(*std::exchange(_speechHome, std::nullopt));
}

// A card already on its way arrives at once when it is sent home without delay.
Tween ScreenOverlayFtue::SendCardHome(float seconds)
{
    if (_roomCard) {
        if (const Handle<LineLayout> layout = _roomCard->GetComponent<LineLayout>(); layout && _cardFitMargin)
            layout->SetFitMargin(*_cardFitMargin);
        _homewardCard = std::exchange(_roomCard, {});
    }
    if (!_homewardCard)
        return {};
    Tween::KillAll(_homewardCard);
    if (seconds > 0)
        return Tween::MoveAnchored(_homewardCard, _cardHome, seconds);
    std::exchange(_homewardCard, {})->SetAnchoredPosition(_cardHome);
    return {};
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

// The card glides home while the investor fades, so that it stands still by the time its buttons take taps again.
Routine ScreenOverlayFtue::FadeOutAndClose()
{
    const Tween cardGoingHome = SendCardHome(ROOM_RETURN_SECONDS);
    co_await Fade(0);
    co_await cardGoingHome;
    EndFlow();
}

} // namespace Velmor
