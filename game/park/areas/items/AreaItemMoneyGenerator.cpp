/*
 * Runs a stand that alternates between filling and waiting to be collected. Tick advances _timer
 * until _interval is reached, SwitchState moves to READY_TO_CLAIM, and OnPressed pays out and
 * starts the next interval. State changes go through SwitchState so that the popup follows; only
 * Load sets the state directly, and Initialise then passes it on to the popup.
 */
#include "game/park/areas/items/AreaItemMoneyGenerator.h"

#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/sound/SoundFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/goals/GoalController.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/services/analytics/ProjectAnalyticsFacade.h"
#include "game/ui/world/MoneyGeneratorPopup.h"
#include "platform/animation/Tween.h"
#include "platform/render/ParticleSystem.h"

namespace Velmor {
namespace {

constexpr float JUMP_HEIGHT = 2;
constexpr float JUMP_SECONDS = 0.5f;
// Appended to the item's ID to form save keys; changing either suffix would orphan the values
// already saved.
constexpr const char* TIMER_KEY_SUFFIX = "t";
constexpr const char* STATE_KEY_SUFFIX = "s";

} // namespace

void AreaItemMoneyGenerator::Describe(Type<AreaItemMoneyGenerator>& type)
{
    type.Base<AreaItemBase>();
    type.Field("_giveMoneyPfx", &AreaItemMoneyGenerator::_giveMoneyPfx);
}

void AreaItemMoneyGenerator::Initialise()
{
    // Must run first: it finds the area, makes the runtime data and, through the virtual Load,
    // restores _timer and _state.
    AreaItemBase::Initialise();
    _moneyGeneratorPopup = GetComponentInChildren<MoneyGeneratorPopup>(EInactive::INCLUDE);
    if (_moneyGeneratorPopup)
        _moneyGeneratorPopup->_OnPressed.AddOnce(this, &AreaItemMoneyGenerator::OnPressed);
    // A press on the popup and one on the area lead to the same handler. If one tap raises both,
    // the second finds the state already changed and does nothing.
    if (_area)
        _area->_OnPressed.AddOnce(this, &AreaItemMoneyGenerator::OnPressed);
    if (_runtimeData)
        _interval = _runtimeData->_pGeneratorInterval();
    SwitchState(_state);
}

void AreaItemMoneyGenerator::OnAreaUnlocked()
{
    AreaItemBase::OnAreaUnlocked();
    // Checked after the base call, which may itself raise the level to 1.
    if (_pIsUnlocked())
        SwitchState(_state);
}

void AreaItemMoneyGenerator::Tick()
{
    if (!_pIsUnlocked() || !_moneyGeneratorPopup || _state != EState::INTERVAL)
        return;

    _timer += Clock::DeltaTime();
    // The dial takes the filled share: 15 of 60 seconds gives 0.25.
    _moneyGeneratorPopup->UpdateProgressDial(_timer / _interval);
    if (_timer >= _interval)
        SwitchState(EState::READY_TO_CLAIM);
}

void AreaItemMoneyGenerator::SwitchState(EState state)
{
    _state = state;
    // The timer is cleared on becoming ready, not on entering INTERVAL. Initialise and
    // OnAreaUnlocked re-enter the loaded state, and clearing it there would lose a partly filled
    // interval.
    if (state == EState::READY_TO_CLAIM)
        _timer = 0;
    if (_moneyGeneratorPopup)
        _moneyGeneratorPopup->SwitchState(state);
}

void AreaItemMoneyGenerator::OnPressed()
{
    if (_state != EState::READY_TO_CLAIM)
        return;
    GiveMoney();
    GoalController::UpdateAccumulativeTracking(EGoalAccumulate::COLLECT_CONCESSIONS, 1);
    InteractionManager::DelayInteraction();
    SwitchState(EState::INTERVAL);
}

void AreaItemMoneyGenerator::GiveMoney()
{
    if (_giveMoneyPfx)
        _giveMoneyPfx->Play();
    if (SoundFacade::_pExists())
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::AUDIO_GROUP_CASH);
    if (_area) {
        const Handle<SceneObject> stand = _area->_pTransform();
        // Earlier tweens are stopped before the position is read, so that they do not compete with
        // the new jump.
        Tween::KillAll(stand);
        Tween::Jump(stand, stand->Position(), JUMP_HEIGHT, 1, JUMP_SECONDS).Ease(EEase::LINEAR);
    }

    // A ticket price of 5 and 3 tickets give 15 before any boost; without data the stand pays 0.
    double amount = _runtimeData ? ParkManager::GetTicketPrice() * _runtimeData->_pGeneratorNumTickets() : 0;
    // Before the payment, so the wallet, the popup and the analytics all work from the same
    // amount.
    ParkManager::ApplyEarningBoost(amount);
    CurrencyController::AddMoney(amount);
    if (_moneyGeneratorPopup)
        _moneyGeneratorPopup->ShowMoneyText(amount);
    ProjectAnalyticsFacade::OnCashGainedFromConcessions(Math::ToInt(amount));
}

void AreaItemMoneyGenerator::Load()
{
    AreaItemBase::Load();
    if (!_runtimeData)
        return;
    _timer = SaveDataFacade::GetFloat(_runtimeData->ID + TIMER_KEY_SUFFIX);
    const auto stored = static_cast<EState>(SaveDataFacade::GetInt(_runtimeData->ID + STATE_KEY_SUFFIX));
    // Any stored number other than READY_TO_CLAIM falls back to INTERVAL, so an unknown value
    // cannot become the state.
    _state = stored == EState::READY_TO_CLAIM ? stored : EState::INTERVAL;
}

void AreaItemMoneyGenerator::Save()
{
    AreaItemBase::Save();
    if (!_runtimeData)
        return;
    SaveDataFacade::SetFloat(_runtimeData->ID + TIMER_KEY_SUFFIX, _timer);
    // Saved as the enumerator's number, so reordering EState would change the meaning of existing
    // saves.
    SaveDataFacade::SetInt(_runtimeData->ID + STATE_KEY_SUFFIX, static_cast<int>(_state));
}

} // namespace Velmor
