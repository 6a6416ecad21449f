/*
 * Runs a tip bubble from ShowPopup to its return to the pool. Tick ends it, either at the deadline
 * or a set time after a tap. A tap swaps the bubble for the effect and calls the click handler;
 * once ShowMoneyText has placed an amount, Tick counts down the delay and sends it up.
 */
#include "game/ui/world/TipEmojiPopup.h"

#include "engine/ui/sound/SoundFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/pools/ObjectPool.h"
#include "game/ui/screens/WidgetShowing.h"

namespace Velmor {

void TipEmojiPopup::Describe(Type<TipEmojiPopup>& type)
{
    type.Base<MoneyPopup>();
    type.Field("_bubbleRectTrans", &TipEmojiPopup::_bubbleRectTrans);
    type.Field("_goBubble", &TipEmojiPopup::_goBubble);
    type.Field("_giveMoneyPfx", &TipEmojiPopup::_giveMoneyPfx);
    type.Field("_timeToHide", &TipEmojiPopup::_timeToHide);
    type.Field("_moveDelay", &TipEmojiPopup::_moveDelay);
    type.Method("OnClicked", &TipEmojiPopup::OnClicked);
}

Vec3 TipEmojiPopup::_pPosition() const
{
    return (_bubbleRectTrans ? *_bubbleRectTrans : Owner()).Position();
}

void TipEmojiPopup::ShowPopup(int id, float displayTime, Handler onClicked, Handler onHidden)
{
    _id = id;
    // With 5 seconds asked for at clock time 12 it expires at 17. The -1 is already past, so the
    // next Tick hides it.
    _expireTime = displayTime > 0 ? Clock::Time() + displayTime : -1;
    _pressed = _doTextMove = false;
    _time = _moveDelayTimer = 0;
    Widgets::Show(_content, false);
    Widgets::Show(_goBubble, true);
    _pOnClicked = std::move(onClicked);
    _pOnHidden = std::move(onHidden);
}

void TipEmojiPopup::Tick()
{
    MoneyPopup::Tick();
    if (_pressed)
        _time += Clock::DeltaTime();
    // A tap replaces the deadline with the time since the tap. The amount needs _moveDelay plus
    // 1.1 seconds, so a shorter _timeToHide cuts its flight.
    if (_pressed ? _time > _timeToHide : Clock::Time() >= _expireTime)
        return HidePopup();

    if (_doTextMove && (_moveDelayTimer += Clock::DeltaTime()) > _moveDelay) {
        _doTextMove = false;
        _moveDelayTimer = 0;
        // The popup may have moved during the delay, so the flight starts from where the bubble is
        // now.
        _content->SetPosition(_pPosition());
        FloatMoneyText(0);
    }
}

void TipEmojiPopup::OnClicked()
{
    if (_pressed || IsCameraBeingMoved())
        return;
    _pressed = true;
    if (_giveMoneyPfx)
        _giveMoneyPfx->Play();
    if (const Handle<SoundFacade> sound = SoundFacade::_pInstance())
        sound->PlayOneShotSFX(GlobalDefines::AUDIO_GROUP_CASH);
    Widgets::Show(_goBubble, false);
    _pOnClicked.Take()(this);
    InteractionManager::DoBlockThisFrame();
}

void TipEmojiPopup::ShowMoneyText(double value)
{
    // Without the widgets no rise is scheduled, which keeps Tick from using a missing _content.
    _doTextMove = PlaceMoneyText(value, _pPosition());
}

void TipEmojiPopup::HidePopup()
{
    _pressed = false;
    Remove();
}

void TipEmojiPopup::Remove()
{
    // The hidden handler runs before the return, while the object is still this popup's and not
    // yet free for another use.
    Widgets::Show(&Owner(), false);
    _pOnHidden.Take()(this);
    ObjectPool::ReturnToPool(&Owner());
}

} // namespace Velmor
