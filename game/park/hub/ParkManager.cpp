/*
 * Brings a park's hub to life, keeps its records and hands over to the next park. Start-up clears
 * the shared state, creates the clock, loads the record and resumes the day, then a routine shows
 * the HUD and marks the hub as finished, which lets Tick drive the clock. SwitchPark saves, stops
 * the hub and asks GameController for the next scene, carrying the time of day across. Opening the
 * app leads through OnAppOpen to offline earnings and then to the daily reward.
 */
#include "game/park/hub/ParkManager.h"

#include "engine/lifecycle/app/AppOpenCloseEvents.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/sound/SoundFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/cutscenes/Cutscene.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/Zone.h"
#include "game/park/pools/ObjectPool.h"
#include "game/park/visitors/Character.h"
#include "game/park/visitors/VisitorSpawner.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"
#include "game/ui/screens/rewards/ScreenOverlayDailyRewards.h"
#include "game/ui/screens/rewards/ScreenOverlayOfflineEarnings.h"
#include "platform/animation/Tween.h"
#include "platform/render/Light.h"

namespace Velmor {

namespace {

/// Lets the park settle behind the loading screen.
constexpr double SHOW_GAME_SCENE_DELAY = 1;
// Used when an open park is restored with no visitors on record.
constexpr int DEFAULT_RESTORED_VISITORS = 10;

void PlayMusic()
{
    if (!SoundFacade::_pExists())
        return;
    SoundFacade::UserMuteChannel(SoundFacade::eVolumeChannels::MASTER, false);
    SoundFacade::_pInstance()->PlayMusic(GlobalDefines::AUDIO_MUSIC);
}

} // namespace

void ParkManager::Describe(Type<ParkManager>& type)
{
    type.Field("_timeData", &ParkManager::_timeData);
    type.Field("_sun", &ParkManager::_sun);
    type.Field("_sunIntensity", &ParkManager::_sunIntensity);
    type.Field("_sunColour", &ParkManager::_sunColour);
    type.Field("_skyColour", &ParkManager::_skyColour);
    type.Field("_equatorColour", &ParkManager::_equatorColour);
    type.Field("_groundColour", &ParkManager::_groundColour);
}

const ParkData::ParkInfo* ParkManager::_pParkInfo()
{
    // The info came from the park data, so it is handed out only while that data is there.
    return GameData::_pParkData() ? _parkInfo : nullptr;
}

void ParkManager::OnStartInitialising()
{
    _initState = InitialisationState::INITIALISING;
    if (!_instance)
        _instance = this;
    _park = GameController::_pCurrentPark();
    _parkInfo = GameData::_pParkData() ? GameData::_pParkData()->GetParkInfo(_park) : nullptr;

    // The order matters: Reset drops the last park's clock, CreateClock makes the new one, and
    // Load sets its time. Resetting after Load would wipe the restored values.
    Reset();
    SaveDataFacade::_pOnSave.Add(this, &ParkManager::Save);
    AppOpenCloseEvents::_pOnAppOpen.Add(this, [this] { OnAppOpen(false); });
    CreateClock();
    Load();

    InitialiseZones();
    InitialiseAreaLookup();
    InitialiseExitArea();
    InitialiseVisitOrder();

    PlayMusic();
    ActivateEarningBoosts();
    ResumeDay();
    StartRoutine(ShowGameScene());
}

void ParkManager::Reset()
{
    // Static functions share these values, so they outlive the hub of the last park and must be
    // cleared for the next. The flags for switching and for the first open are left alone, because
    // ShowGameScene still needs them.
    _timeHandler.reset();
    _characterLookup.clear();
    _areaVisitOrderIds.clear();
    _areaLookup.clear();
    _currentZoneLevel = _parkRating = _startDayRating = 0;
    _numVisitorsInParkOnAppClosed = _numDaysCompleted = 0;
    _startDayTicketPrice = _earningBoost = 0;
    _secondsOffline = _offlineEarnings = _offlineEarningsMultiplied = 0;
}

void ParkManager::ResumeDay()
{
    // Overrides the time and state that Load took from this park's own record: a player who leaves
    // one park at 14:30 arrives in the next at 14:30.
    if (const auto& transfer = GameController::GetParkDataTransfer()) {
        _timeHandler->SetTime(transfer->_hour, transfer->_min);
        _state = transfer->_parkState;
    }

    // Only the first lesson ever leaves its own state, so without it the park would never open.
    if (!FtueController::IsModuleComplete(EModuleType::INITIAL))
        _state = EParkState::INITIAL_FTUE;
    else if (_state < EParkState::BEGIN_NEW_DAY || _state > EParkState::CLOSED)
        _state = EParkState::BEGIN_NEW_DAY;
    // Runs the entry work of the restored state. BEGIN_NEW_DAY has become OPEN when this returns,
    // so a fresh day also gets the visitors below.
    SwitchState(_state);

    if (_state == EParkState::OPEN) {
        const int count = _numVisitorsInParkOnAppClosed > 0 ? _numVisitorsInParkOnAppClosed : DEFAULT_RESTORED_VISITORS;
        VisitorSpawner::SpawnRandomAmountOfVisitorsInPark(GetAllAreas(VISITOR_ROAMING_IGNORED_AREAS), count);
    }
}

Routine ParkManager::ShowGameScene()
{
    co_await Seconds(SHOW_GAME_SCENE_DELAY);
    ScreenHelper::ShowScreen(ScreenHud::_pInstance(), false);
    AppOpenCloseEvents::_pOnAppOpen.Remove(&DeferAppOpen);
    // At app start the first open is handled here. After a park switch it is handled only if
    // DeferAppOpen noted an opening in the meantime; otherwise the switch would count as a return
    // to the app.
    if (!_isSwitchingPark || !_hasHandledFirstOpen)
        OnAppOpen(true);

    // Listeners must find the hub initialised and the switch over, so both flags change before the
    // event. The state comes last, and with it the clock starts to tick and CheckScreenClear may
    // go on.
    _isSwitchingPark = false;
    _isInitialised = true;
    _OnInitialised.Raise();
    _initState = InitialisationState::FINISHED;
}

void ParkManager::Tick()
{
    if (_initState == InitialisationState::FINISHED && _timeHandler && !_isSwitchingPark)
        _timeHandler->Update();
}

void ParkManager::Destroyed()
{
    // A hub that never took the slot must not clear it for the one that holds it.
    if (_instance == this)
        _instance = {};
    // Both events hold this object, so its handlers have to go before it does.
    SaveDataFacade::_pOnSave.RemoveAll(this);
    AppOpenCloseEvents::_pOnAppOpen.RemoveAll(this);
    _isInitialised = false;
    _isDoingReports = false;
    _characterLookup.clear();
}

void ParkManager::Save()
{
    // The controller already points at the next park while this one unloads.
    GameController::SaveParkData(_park, _state, GetHour(), GetMinutes(), _currentZoneLevel, _parkRating,
                                 _startDayRating, _startDayTicketPrice, static_cast<int>(_characterLookup.size()),
                                 _numDaysCompleted);
}

void ParkManager::Load()
{
    const GameController::ParkSaveData* record = nullptr;
    // Without a record for this park, the values come from the separate keys.
    if (!GameController::TryGetParkSaveData(_park, record))
        return LoadSingleParkKeys();

    _currentZoneLevel = record->_zoneLevel;
    _numVisitorsInParkOnAppClosed = record->_numVisitorsInParkOnAppClosed;
    _state = record->_parkState;
    _startDayRating = record->_startDayRating;
    _startDayTicketPrice = record->_startDayTicketPrice;
    _numDaysCompleted = record->_numDaysCompleted;
    _timeHandler->SetTime(record->_hour, record->_min);
    // Goes through the setter, so listeners are told of the rating, and comes last so that they
    // find the other values restored.
    _pParkRating(record->_parkRating);
}

// Fills the same fields from keys that hold one park's values. A missing state counts as
// BEGIN_NEW_DAY, which needs no time here because BeginNewDay sets the clock to opening time.
void ParkManager::LoadSingleParkKeys()
{
    _currentZoneLevel = SaveDataFacade::GetInt(GlobalDefines::SK_EXPANSION_LEVEL);
    _pParkRating(SaveDataFacade::GetInt(GlobalDefines::SK_PARK_RATING));
    _numVisitorsInParkOnAppClosed = SaveDataFacade::GetInt(GlobalDefines::SK_VISITORS_IN_PARK_ON_APP_CLOSE);
    _state = static_cast<EParkState>(
        SaveDataFacade::GetInt(GlobalDefines::SK_PARK_STATE, static_cast<int>(EParkState::BEGIN_NEW_DAY)));
    _startDayRating = SaveDataFacade::GetInt(GlobalDefines::SK_START_DAY_RATING);
    _startDayTicketPrice = SaveDataFacade::GetDouble(GlobalDefines::SK_START_DAY_TICKET_PRICE);

    // These saves did not keep the time.
    if (_state == EParkState::OPEN)
        _timeHandler->SetTime(9, 15);
    else if (_state == EParkState::CLOSING_TIME)
        _timeHandler->SetTime(17, 35);
    else if (_state == EParkState::CLOSED)
        _timeHandler->SetTime(18, 0);
}

void ParkManager::SwitchPark(EPark park)
{
    if (park == GameController::_pCurrentPark() || !_instance)
        return;

    // The record is made while the visitors are still in place, since it includes their number.
    _instance->Save();
    ObjectPool::ReturnAllVisitorsToPool();
    InteractionManager::ForceEndInteraction();
    Tween::RewindAll();
    SaveDataFacade::Save();

    // A second switch before the next hub is ready must not add the handler twice. It is static
    // and has no owner, so it survives Destroyed and covers the gap between the two hubs.
    if (!std::exchange(_isSwitchingPark, true))
        AppOpenCloseEvents::_pOnAppOpen.Add(&DeferAppOpen);
    _instance->StopAllRoutines();
    _OnSwitchPark.Raise();
    GameController::LoadPark(park, GameController::ParkDataTransfer{_state, GetHour(), GetMinutes()});
}

void ParkManager::DeferAppOpen()
{
    // Notes that the app was opened during a switch, for the next hub's ShowGameScene to handle. A
    // return from a popup does not count.
    if (!AppOpenCloseEvents::_pClosedForPopup())
        _hasHandledFirstOpen = false;
}

void ParkManager::OnAppOpen(bool firstOpen)
{
    // Until the first open, the closing time still stands for the whole absence, which must be paid only once.
    if (!firstOpen && (!_hasHandledFirstOpen || _isSwitchingPark))
        return;
    // Set before the checks below, so an opening that pays nothing still counts as handled.
    _hasHandledFirstOpen = true;

    if (!AppOpenCloseEvents::_pHasAppClosedTime() || AppOpenCloseEvents::_pClosedForPopup() ||
        !FtueController::IsModuleComplete(EModuleType::RESEARCH))
        return;

    // Earnings go first, because CheckScreenClear waits until their overlay has closed.
    OfferOfflineEarnings();
    if (DailyRewardManager::_pInstance())
        StartRoutine(CheckScreenClear());
}

void ParkManager::OfferOfflineEarnings()
{
    // What the overlay still offers stays in the till, which goes on filling, up to the cap, while the player is away.
    const bool isWaiting = ScreenHelper::IsScreenShowing(ScreenOverlayOfflineEarnings::_pInstance());
    // Copied now because TryCalculateOfflineEarnings overwrites the seconds. With a cap of 7200
    // seconds and 5000 still waiting, 4000 seconds away are cut to the 2200 that fit, and the new
    // total is 7200.
    const double waitingSeconds = isWaiting ? _secondsOffline : 0;
    const double waitingEarnings = isWaiting ? _offlineEarnings : 0;
    const TimeSpan room = TimeSpan::FromSeconds(std::max(GetOfflineEarningsCapSeconds() - waitingSeconds, 0.));

    double earnings = 0;
    const bool hasEarned =
        TryCalculateOfflineEarnings(std::min(AppOpenCloseEvents::_pAppClosedTimeSpan(), room), earnings);
    // Nothing was added, so the overlay keeps its offer and the seconds that belong to it are put
    // back.
    if (isWaiting && !hasEarned) {
        _secondsOffline = waitingSeconds;
        return;
    }

    _secondsOffline += waitingSeconds;
    _offlineEarnings = waitingEarnings + earnings;
    if (!hasEarned)
        return;
    // Worked out from the whole sum, so that earnings already waiting are multiplied along with
    // the new ones.
    _offlineEarningsMultiplied = _offlineEarnings * GameData::_pGlobalData()->_pOfflineAdEarningsMultiplier();
    ScreenHelper::ShowScreen(ScreenOverlayOfflineEarnings::_pInstance(), true);
}

Routine ParkManager::CheckScreenClear()
{
    // The daily reward depends on research, which starts on the hub's own initialised event.
    co_await Until([this] { return _initState == InitialisationState::FINISHED; });
    // A daily creature and a returning dive share one overlay, and the first to show would use up the other's turn.
    co_await While([] {
        return Cutscene::_pIsAnyCutscenePlaying() ||
               ScreenHelper::IsScreenShowing(ScreenOverlayResearchRewards::_pInstance()) ||
               ScreenHelper::IsScreenShowing(ScreenOverlayOfflineEarnings::_pInstance()) ||
               ScreenHelper::IsScreenShowing(ScreenOverlayDailyRewards::_pInstance());
    });
    // Asked for again because the waits above can last many frames, in which the manager may have
    // gone.
    if (DailyRewardManager::_pInstance())
        DailyRewardManager::_pInstance()->TryShowDailyRewardsScreen();
}

void ParkManager::AddCharacter(int id, Handle<Character> character)
{
    // A character with an id already in use takes the place of the earlier one.
    _characterLookup[id] = character;
}

Handle<Character> ParkManager::GetCharacter(int id)
{
    const auto found = _characterLookup.find(id);
    // An unknown id gives an empty handle, so callers have to check the result.
    return found != _characterLookup.end() ? found->second : nullptr;
}

Handle<Character> ParkManager::GetFirstCharacterOfType(ECharacterType type)
{
    for (const auto& [id, character] : _characterLookup) {
        if (character && character->_pCharacterType() == type)
            return character;
    }
    return {};
}

std::vector<Handle<Character>> ParkManager::Visitors()
{
    // Returns a copy, so that a visitor's handler may add or remove characters without upsetting
    // the caller's loop. Empty handles are left out, which is why callers use the entries
    // unchecked.
    std::vector<Handle<Character>> visitors;
    for (const auto& [id, character] : _characterLookup) {
        if (character)
            visitors.push_back(character);
    }
    return visitors;
}

void ParkManager::OnParkEventStart(Handle<ParkEventHandlerBase> handler)
{
    for (const Handle<Character>& visitor : Visitors())
        visitor->OnParkEventStart(handler);
}

} // namespace Velmor
