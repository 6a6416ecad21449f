/*
 * Queues tips on a timer and turns them into popups over visitors. Tick adds to the queue once the
 * feeding module is complete, and OnCharacterExitArea spends from it when a visitor leaves an
 * area. ForceTipOnCharacter skips the queue and attaches a click listener. Both go through
 * ShowTip, whose popup calls back to pay on a click and to free the visitor's place when it hides.
 */
#include "game/ui/world/ControllerTips.h"

#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/visitors/Character.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/world/TipEmojiPopup.h"

namespace Velmor {

namespace {

bool HasLearntFeeding()
{
    return FtueController::IsModuleComplete(EModuleType::FEEDING);
}

} // namespace

void ControllerTips::Describe(Type<ControllerTips>& type)
{
    type.Base<InitialisationObject>();
    type.Method("OnCharacterExitArea", &ControllerTips::OnCharacterExitArea);
    type.Method("TryQueueTip", &ControllerTips::TryQueueTip);
}

void ControllerTips::Created()
{
    InitialisationObject::Created();
    if (!_instance)
        _instance = this;
}

void ControllerTips::Started()
{
    const GlobalData& data = *GameData::_pGlobalData();
    _tipAmount = data._pTipAmount();
    _tipFrequency = data._pTipFrequency();
    _tipNum = data._pTipNumMax();
    _tipDuration = data._pTipDuration();
    _tipsEnabled = data._pTipsEnabled();
    _isTipSystemActive = HasLearntFeeding();
}

void ControllerTips::Tick()
{
    if (!_tipsEnabled)
        return;
    // Time does not count towards a tip until the module is complete; from then on the flag stays
    // set and progress is not asked for again.
    if (!_isTipSystemActive) {
        _isTipSystemActive = HasLearntFeeding();
        return;
    }
    _spawnTime += Clock::DeltaTime();
    if (_spawnTime > _tipFrequency) {
        _spawnTime = 0;
        TryQueueTip();
    }
}

void ControllerTips::TryQueueTip()
{
    if (_queuedTips <= _tipNum)
        ++_queuedTips;
}

void ControllerTips::OnCharacterExitArea(Handle<Character> character)
{
    // ShowTip comes last because it has the side effect: it runs only with a tip queued and a
    // place free, and the queue shrinks only if a popup really appeared.
    if (_queuedTips > 0 && std::ssize(_activeCharacters) < _tipNum && ShowTip(*character, _tipDuration))
        --_queuedTips;
}

Handle<TipEmojiPopup> ControllerTips::ForceTipOnCharacter(Handle<Character> character, float displayTime,
                                                          Callback<> onTipClicked)
{
    // Checked before the listeners are touched, so a refused call leaves those of the running tip
    // in place.
    if (_activeCharacters.contains(character->_pId()))
        return nullptr;
    _onTipClicked.Clear();
    _onTipClicked.Add(std::move(onTipClicked));
    return ShowTip(*character, displayTime);
}

Handle<TipEmojiPopup> ControllerTips::ShowTip(Character& character, float displayTime)
{
    if (_activeCharacters.contains(character._pId()))
        return nullptr;
    const Handle<TipEmojiPopup> popup = character.ShowMoneyTip(displayTime, {this, &ControllerTips::OnTipClicked},
                                                               {this, &ControllerTips::OnTipHidden});
    // A visitor out of sight shows no bubble, whose going would free its place again.
    if (popup)
        _activeCharacters.insert(character._pId());
    return popup;
}

void ControllerTips::OnTipClicked(Handle<TipEmojiPopup> popup)
{
    // With a ticket price of 5 and a tip amount of 3, this is 15 before the boost.
    double amount = ParkManager::GetTicketPrice() * _tipAmount;
    ParkManager::ApplyEarningBoost(amount);
    CurrencyController::AddMoney(amount);
    _onTipClicked.Raise();
    if (popup)
        popup->ShowMoneyText(amount);
}

void ControllerTips::OnTipHidden(Handle<TipEmojiPopup> popup)
{
    // Listeners go only if the id was still in the set, so a repeated hide changes nothing.
    if (_activeCharacters.erase(popup->_pId()) > 0)
        _onTipClicked.Clear();
}

} // namespace Velmor
