/*
 * Runs the park's day as a state machine driven by the clock. TimeHandler calls the static
 * handlers for minutes, hours and events; these earn income, bring in visitors, and turn the
 * closing events into calls to SwitchState. Entering CLOSED starts a night routine, which ends by
 * entering BEGIN_NEW_DAY, and that opens the park at once. The handlers share _state and
 * _timeHandler, while the routines also need a live _instance to run on.
 */
#include "game/park/hub/ParkManager.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/gull/GullyManager.h"
#include "game/park/pools/ObjectPool.h"
#include "game/park/visitors/Character.h"
#include "game/park/visitors/VisitorSpawner.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/day/ScreenOverlayReports.h"
#include "game/ui/day/ScreenOverlaySceneFader.h"
#include "game/ui/hud/HudGameTime.h"
#include "game/ui/screens/ParkCover.h"
#include "platform/render/Light.h"

namespace Velmor {

namespace {

constexpr double RE_SHOW_REPORTS_DELAY = 0.25;
constexpr float FIRST_VEHICLE_WAIT = 2;
constexpr float NIGHT = 0;
constexpr float DAYLIGHT = 1;
// Change of light per second: the way from 1 to 0 takes about five seconds.
constexpr float LIGHT_SPEED = 0.2f;

} // namespace

void ParkManager::CreateClock()
{
    // The clock starts at opening time with its handlers in place. Load and ResumeDay move it
    // afterwards, so it has to exist before either runs.
    _timeHandler = std::make_unique<TimeHandler>(_timeData, PARK_OPEN_HOUR, 0, &OnHour, &OnMinute, &OnStaticEventStart,
                                                 &OnScheduleEventStart, &OnScheduleEventEnd);
}

void ParkManager::PauseTime(bool hideHud)
{
    if (_timeHandler)
        _timeHandler->Pause();
    if (const Handle<HudGameTime> hud = HudGameTime::_pInstance(); hud && hideHud)
        hud->ToggleVisible(false);
}

void ParkManager::UnPauseTime()
{
    if (const Handle<HudGameTime> hud = HudGameTime::_pInstance())
        hud->ToggleVisible(true);
    if (_timeHandler)
        _timeHandler->UnPause();
}

void ParkManager::OnInitialFtueStart()
{
    if (!_timeHandler)
        return;
    _timeHandler->SetTime(PARK_OPEN_HOUR, 0);
    _timeHandler->Pause();
}

const ScheduledParkEvent* ParkManager::GetCurrentParkEvent()
{
    return _timeHandler ? _timeHandler->_pCurrentScheduledParkEvent() : nullptr;
}

const std::vector<ScheduledParkEvent>& ParkManager::GetScheduledEvents(EPark park)
{
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<ScheduledParkEvent> none;
    return TimeHandler::_timeData ? TimeHandler::_timeData->GetScheduledEvents(park) : none;
}

void ParkManager::OnMinute(int minute)
{
    // Vehicles come only while the park is open, but listeners hear of the minute in whatever
    // state it is.
    if (_state == EParkState::OPEN)
        VisitorSpawner::TrySpawnVehicle(minute);
    _OnMinute.Raise(minute);
}

void ParkManager::OnHour()
{
    // Income does not depend on the state: an hour that the clock reports after closing time still
    // pays.
    EarnTicketIncome();
    if (_state == EParkState::OPEN)
        VisitorSpawner::SpawnVisitorsAtEntrance();
    _OnHour.Raise();
}

void ParkManager::OnStaticEventStart(const StaticParkEvent& event)
{
    // The state changes before the event is raised, so listeners to a closing event already see
    // the new state.
    if (event._event == EStaticEvent::CLOSING_TIME)
        SwitchState(EParkState::CLOSING_TIME);
    else if (event._event == EStaticEvent::REPORTS)
        DoReports();
    else if (event._event == EStaticEvent::PARK_CLOSE)
        SwitchState(EParkState::CLOSED);
    _OnStaticEventStart.Raise(event);
}

void ParkManager::OnScheduleEventStart(const ScheduledParkEvent& show)
{
    _OnScheduleEventStart.Raise(show);
}

void ParkManager::OnScheduleEventEnd(const ScheduledParkEvent& show)
{
    if (const Handle<HudGameTime> hud = HudGameTime::_pInstance())
        hud->OnParkEventEnd();
    for (const Handle<Character>& visitor : Visitors())
        visitor->OnParkEventEnd();
    _OnScheduleEventEnd.Raise(show);
}

void ParkManager::SwitchState(EParkState state)
{
    // Set before the entry work, because that work can switch again: BeginNewDay moves on to OPEN,
    // and a later assignment here would undo it.
    _state = state;
    switch (state) {
    case EParkState::INITIAL_FTUE: PauseTime(true); break;
    case EParkState::BEGIN_NEW_DAY: BeginNewDay(); break;
    case EParkState::OPEN:
        _OnParkOpen.Raise();
        UnPauseTime();
        break;
    case EParkState::CLOSING_TIME:
        for (const Handle<Character>& visitor : Visitors())
            visitor->OnClosingTime();
        _OnParkClosingTime.Raise();
        break;
    case EParkState::CLOSED: CloseForTheNight(); break;
    }
}

void ParkManager::BeginNewDay()
{
    // Keeps the rating and price as they stand at opening, before the new day can change them.
    // Save stores both, so a reload in mid-day keeps the same starting point.
    _startDayRating = _parkRating;
    _startDayTicketPrice = GetTicketPrice();
    if (_timeHandler) {
        _timeHandler->SetTime(PARK_OPEN_HOUR, 0);
        _timeHandler->UnPause();
    }

    // The first lesson brings in its own visitors.
    if (!FtueController::_pIsFtueActive() || FtueController::_pActiveModuleType() != EModuleType::INITIAL) {
        VisitorSpawner::SpawnVisitorsAtEntrance();
        VisitorSpawner::SpawnVehicleAtParkEntrance(FIRST_VEHICLE_WAIT);
    }
    SwitchState(EParkState::OPEN);
}

void ParkManager::CloseForTheNight()
{
    // The lookup empties before listeners hear of the close, so they find no characters in it. The
    // visitors themselves go back to the pool later, once DayTransition has darkened the park.
    _characterLookup.clear();
    _OnParkClose.Raise();
    PauseTime(false);
    if (_instance)
        _instance->StartRoutine(_instance->DayTransition());
}

void ParkManager::DoReports()
{
    if (!_instance)
        return;
    _isDoingReports = true;
    _instance->StartRoutine(_instance->Reports());
}

Routine ParkManager::Reports()
{
    // Reports that are still up are ended first, so that the wait at the end belongs to this
    // showing.
    const Handle<ScreenBase> reports = ScreenOverlayReports::_pInstance();
    if (ScreenHelper::IsScreenShowing(reports)) {
        ScreenHelper::EndScreenFlow(reports);
        co_await Seconds(RE_SHOW_REPORTS_DELAY);
    }

    // The clock stands still until the player is free, so the day cannot run on in the meantime.
    // During a tutorial this routine leaves it stopped.
    PauseTime(false);
    co_await Until(&ParkCover::IsPlayerFree);
    if (!FtueController::_pIsFtueActive())
        UnPauseTime();

    ScreenHelper::ShowScreen(reports, true);
    co_await While([reports] { return ScreenHelper::IsScreenShowing(reports); });
    _isDoingReports = false;
}

Routine ParkManager::DayTransition()
{
    co_await LightTransition(DAYLIGHT, NIGHT, LIGHT_SPEED);

    const Handle<ScreenOverlaySceneFader> fader = ScreenOverlaySceneFader::_pInstance();
    ScreenHelper::ShowScreen(fader, true);
    if (fader)
        co_await fader->FadeToBlack();

    // The clean-up waits for the black screen, so the player does not see visitors vanish or the
    // camera jump. Without a fader it still happens, just uncovered.
    ObjectPool::ReturnAllVisitorsToPool();
    InteractionManager::ForceEndInteraction();
    if (GullyManager::_pExists())
        GullyManager::_pInstance()->ResetGullyAndSetInterval();
    if (CameraController::_pExists())
        CameraController::_pInstance()->ResetCameraTrackerPosition();
    if (fader)
        fader->FadeToClear();

    // Counted before the switch, so that listeners to the park's opening see the new number. The
    // park is open and its clock running while the light comes back below.
    ++_numDaysCompleted;
    SwitchState(EParkState::BEGIN_NEW_DAY);
    co_await LightTransition(NIGHT, DAYLIGHT, LIGHT_SPEED);
}

Routine ParkManager::LightTransition(float start, float end, float speed)
{
    // The exact comparison ends the loop because MoveTowards stops on its target instead of
    // passing it.
    for (float step = start; step != end;) {
        step = Math::MoveTowards(step, end, Clock::DeltaTime() * speed);
        if (_sun) {
            _sun->color = _sunColour.Evaluate(step);
            // The intensity curve is read over 0 to 2 and the colours over 0 to 1: halfway, at
            // 0.5, the intensity comes from 1 and the colours from 0.5.
            _sun->intensity = _sunIntensity.Evaluate(2 * step);
            _sun->ambient = {_skyColour.Evaluate(step), _equatorColour.Evaluate(step), _groundColour.Evaluate(step)};
        }
        co_await NextFrame();
    }
}

} // namespace Velmor
