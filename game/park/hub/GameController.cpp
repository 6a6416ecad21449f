/*
 * Chooses and loads the current park's scene, keeps one saved record per park, and times
 * interstitial ads. At start it reads the park number, then the records, then sets up the
 * currencies and loads the scene. Records live in memory and are stored together as one JSON text
 * after a change. An ad request pauses the park's time, and OnInterstitialResult is where it
 * resumes.
 */
#include "game/park/hub/GameController.h"

#include "engine/boot/DefaultSceneLoader.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/screens/ScreenLoading.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/services/ads/ProjectAdFacade.h"
#include "game/ui/toolkit/ScreenLoadingParkTransition.h"
#include "platform/content/JsonRecords.h"

namespace Velmor {

// Replaced by every LoadPark, so a load that hands nothing over clears what an earlier one left.
std::optional<GameController::ParkDataTransfer> GameController::_dataTransfer;

void GameController::ParkScene::Describe(Type<ParkScene>& type)
{
    type.Field("_park", &ParkScene::_park);
    type.Field("_sceneName", &ParkScene::_sceneName);
}

void GameController::ParkSaveData::Describe(Type<ParkSaveData>& type)
{
    type.Field("_park", &ParkSaveData::_park);
    type.Field("_parkState", &ParkSaveData::_parkState);
    type.Field("_hour", &ParkSaveData::_hour);
    type.Field("_min", &ParkSaveData::_min);
    type.Field("_zoneLevel", &ParkSaveData::_zoneLevel);
    type.Field("_parkRating", &ParkSaveData::_parkRating);
    type.Field("_startDayRating", &ParkSaveData::_startDayRating);
    type.Field("_startDayTicketPrice", &ParkSaveData::_startDayTicketPrice);
    type.Field("_numVisitorsInParkOnAppClosed", &ParkSaveData::_numVisitorsInParkOnAppClosed);
    type.Field("_numDaysCompleted", &ParkSaveData::_numDaysCompleted);
    type.Field("_isUnlocked", &ParkSaveData::_isUnlocked);
    type.Field("_totalParkRating", &ParkSaveData::_totalParkRating);
}

void GameController::SaveData::Describe(Type<SaveData>& type)
{
    type.Field("_parkSaveData", &SaveData::_parkSaveData);
}

void GameController::Describe(Type<GameController>& type)
{
    type.Base<InitialisationObject>();
    type.Field("_parkScenes", &GameController::_parkScenes);
}

// Searches the scenes only while no controller is cached.
Handle<GameController> GameController::_pInstance()
{
    if (!_instance)
        _instance = Scenes::FindComponent<GameController>();
    return _instance;
}

void GameController::startInitialising()
{
    _currentState = InitialisationState::INITIALISING;
    _currentPark = ReadCurrentPark();
    // The records are in memory before the park's scene is requested, so that they can be read
    // from then on.
    LoadSaveData();
    CurrencyController::Initialise();
    LoadPark(_currentPark);
    _currentState = InitialisationState::FINISHED;
}

EPark GameController::ReadCurrentPark()
{
    const int number = SaveDataFacade::GetInt(SK_CURRENT_PARK, static_cast<int>(FIRST_PARK));
    const auto park = static_cast<EPark>(number);
    // A number at or beyond NUM_PARKS, or a park without a scene name, falls back to the first
    // park. With nothing saved, the default already is the first park.
    if (park < EPark::NUM_PARKS && !GetParkSceneName(park).empty())
        return park;

    Log::Error("[GameController]  the saved park {} has no scene, loading {}", number, EnumName(FIRST_PARK));
    return FIRST_PARK;
}

void GameController::LoadSaveData()
{
    const std::string text = SaveDataFacade::GetString(SK_SAVE_DATA);
    // Empty text means that nothing has been saved yet and gives an empty list without an error.
    // Only text that fails to parse is logged.
    const std::optional<SaveData> saved = text.empty() ? SaveData() : JsonRecords::FromText<SaveData>(text);
    if (!saved)
        Log::Error("[GameController]  the saved park records cannot be read, starting without them");
    _saveData = saved.value_or(SaveData());
}

void GameController::WriteSaveData()
{
    SaveDataFacade::SetString(SK_SAVE_DATA, JsonRecords::ToText(_saveData));
}

// The pointer leads into the record vector. Do not keep it across SaveParkData, which may add a
// record and move the others.
bool GameController::TryGetParkSaveData(EPark park, const ParkSaveData*& saveData)
{
    const auto found = std::ranges::find(_saveData._parkSaveData, park, &ParkSaveData::_park);
    saveData = found != _saveData._parkSaveData.end() ? &*found : nullptr;
    return saveData != nullptr;
}

// Updates the park's record or adds one, then stores the whole list. The unlocked flag and the
// total rating are not parameters: an existing record keeps them, a new one has its defaults. The
// returned reference holds until another record is added, and a change made through it needs its
// own WriteSaveData.
GameController::ParkSaveData& GameController::SaveParkData(EPark park, EParkState parkState, int hour, int min,
                                                           int zoneLevel, int parkRating, int startDayRating,
                                                           double startDayTicketPrice, int numVisitorsInParkOnAppClosed,
                                                           int numDaysCompleted)
{
    std::vector<ParkSaveData>& records = _saveData._parkSaveData;
    const auto found = std::ranges::find(records, park, &ParkSaveData::_park);
    ParkSaveData& record = found != records.end() ? *found : records.emplace_back();

    record._park = park;
    record._parkState = parkState;
    record._hour = hour;
    record._min = min;
    record._zoneLevel = zoneLevel;
    record._parkRating = parkRating;
    record._startDayRating = startDayRating;
    record._startDayTicketPrice = startDayTicketPrice;
    record._numVisitorsInParkOnAppClosed = numVisitorsInParkOnAppClosed;
    record._numDaysCompleted = numDaysCompleted;
    WriteSaveData();
    return record;
}

// The park starts over at opening time, with zone level, ratings, ticket price, visitors and
// completed days at 0, even if it already had a record.
void GameController::UnlockPark(EPark park)
{
    SaveParkData(park, EParkState::BEGIN_NEW_DAY, PARK_OPEN_HOUR, 0, 0, 0, 0, 0, 0, 0)._isUnlocked = true;
    // The record was stored before it was marked as bought.
    WriteSaveData();
}

// A park needs both its data and a saved record. One that costs 0 counts as unlocked once it has a
// record, whatever its flag says; one with a price also needs the flag that UnlockPark sets.
bool GameController::IsParkUnlocked(EPark park)
{
    const ParkSaveData* record = nullptr;
    const ParkData::ParkInfo* info = GameData::_pParkData() ? GameData::_pParkData()->GetParkInfo(park) : nullptr;
    return info && TryGetParkSaveData(park, record) && (info->_cost == 0 || record->_isUnlocked);
}

void GameController::LoadPark(EPark park, std::optional<ParkDataTransfer> transfer)
{
    _currentPark = park;
    _dataTransfer = transfer;
    // Stored here so that the next start of the game returns to this park.
    SaveDataFacade::SetInt(SK_CURRENT_PARK, static_cast<int>(park));

    // If the loading screen is already up, it stays. Otherwise open screens are closed and the
    // park transition covers the change.
    if (!ScreenHelper::IsScreenShowing(ScreenLoading::_pInstance())) {
        ScreenHelper::CloseAllScreens();
        ScreenHelper::ShowScreen(ScreenLoadingParkTransition::_pInstance(), false);
    }
    DefaultSceneLoader::LoadLevel(GetParkSceneName(park));
    _OnLoadPark.Raise(park);
}

// An empty name stands for no controller or no entry for the park; ReadCurrentPark relies on this
// to reject a saved park.
std::string GameController::GetParkSceneName(EPark park)
{
    if (!_pInstance())
        return {};
    const auto scene = std::ranges::find(_instance->_parkScenes, park, &ParkScene::_park);
    return scene != _instance->_parkScenes.end() ? scene->_sceneName : "";
}

// Time stops at once, even when the ad is to come later. A positive delay leaves the request to
// Tick; a delay of 0 or less, or a missing controller, asks straight away.
void GameController::TriggerInterstial(float delay)
{
    ParkManager::PauseTime(false);
    if (const Handle<GameController> controller = _pInstance()) {
        controller->_interstitialDelay = delay;
        controller->_timer = 0;
        // A call without a delay also cancels one still waiting, so Tick does not ask a second
        // time.
        controller->_showInterstialWithDelay = delay > 0;
        if (delay > 0)
            return;
    }
    RequestInterstitial();
}

void GameController::Tick()
{
    if (!_showInterstialWithDelay)
        return;
    _timer += Clock::DeltaTime();
    // The wait must be exceeded, not just reached: with a delay of 2, a timer at exactly 2 waits
    // one more frame.
    if (_timer <= _interstitialDelay)
        return;

    // Cleared before the request, so each wait leads to a single one.
    _showInterstialWithDelay = false;
    RequestInterstitial();
}

// Both branches lead to OnInterstitialResult: as the callback handed to the ad facade, or directly
// when interstitials are off. Without the direct call the park would stay paused.
void GameController::RequestInterstitial()
{
    if (GameData::_pGlobalData()->_pHasInterstitials())
        ProjectAdFacade::CheckShowInterstitialAd(EAdPlacementIDs::INTERSTITIAL, &OnInterstitialResult);
    else
        OnInterstitialResult();
}

void GameController::OnInterstitialResult()
{
    ParkManager::UnPauseTime();
}

} // namespace Velmor
