/*
 * Builds the small world that the hub tests run in: a boot scene with the data and the controller,
 * and one scene text that serves both parks. Boot fills the save data before loading anything that
 * could read it, then waits for the first park. Afterwards a test drives the clock with RunUntil,
 * or waits for a new park with AwaitPark.
 */
#include "tests/game/hub/SmallPark.h"

#include "app/Types.h"
#include "engine/savedata/SaveDataFacade.h"

using namespace Velmor;

namespace {

// ARCTIC_ICE has data but no entry in _parkScenes, so there is no scene to switch to for it.
constexpr const char* BOOT = R"(
- name: Jobs
  InitialisationFacade:
  children:
    - name: Data
      GameData:
        _dontDestroyOnLoad: false
        _globalData: data/global
        _parkData:
          _parkInfo:
            - {_park: OCEAN_BAY, _startMoney: 100, _ticketPriceBase: 10, _ticketPriceIncrease: 2,
                     _ticketPriceRatingStep: 5, _visitorFrequencyLevels: [[0, 10], [5, 20]]}
            - {_park: RAINFOREST, _cost: 5, _startMoney: 200, _ticketPriceBase: 1, _visitorFrequencyLevels: [[0, 1]]}
            - {_park: ARCTIC_ICE, _cost: 5, _startMoney: 300}
      InitialisationProxy: {_targetScript: .}
    - name: Controller
      GameController: {_initDepends: Data, _parkScenes: [[OCEAN_BAY, First], [RAINFOREST, Second]]}
)";

// The scheduled event runs from 13:50 to 14:10 and so crosses a full hour.
constexpr const char* PARK = R"(
- name: Hub
  ParkManager:
    _timeData:
      _gameTimeHour: 6
      _staticEvents: [[PARK_OPEN, 9, 0], [CLOSING_TIME, 17, 30], [PARK_CLOSE, 18, 0]]
      _parkSchedules: [{_park: OCEAN_BAY, _scheduledEvents: [{_hourStart: 13, _minsStart: 50, _hourEnd: 14, _minsEnd: 10}]}]
  InitialisationProxy: {_targetScript: .}
)";

} // namespace

void SmallPark::Boot(const SmallParkSetup& setup)
{
    RegisterAllTypes();
    RunLoadHooks();
    Step();
    for (const auto& [key, text] : setup.texts)
        SaveDataFacade::SetString(key, text);
    for (const auto& [key, number] : setup.numbers)
        SaveDataFacade::SetInt(key, number);
    // Runs after the texts and numbers are stored, so it can add to them or replace them, and
    // still before the scenes load.
    if (setup.prepare)
        setup.prepare();

    for (const char* scene : {"scenes/First.yaml", "scenes/Second.yaml"})
        ContentPack::Provide(scene, PARK + setup.scenery);
    LoadScene(BOOT);
    AwaitPark();
}

// Waits for the flag to drop before waiting for it to rise. During a switch the old park may still
// count as initialised, and the second wait alone would then return at once.
void SmallPark::AwaitPark()
{
    ASSERT_TRUE(StepUntil([] { return !ParkManager::_pIsInitialised(); }));
    ASSERT_TRUE(StepUntil(ParkManager::_pIsInitialised));
}

// Hour and minute must match in the same step. At 6 s an hour a minute lasts 0.1 s, so longer
// steps could jump over the wanted time. The result tells whether it was reached within the limit.
bool SmallPark::RunUntil(int hour, int minute)
{
    return StepUntil([=] { return ParkManager::GetHour() == hour && ParkManager::GetMinutes() == minute; }, 100);
}
