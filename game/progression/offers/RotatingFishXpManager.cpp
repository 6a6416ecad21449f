/*
 * Draws the creatures that each park's shop offers research for, stores them as JSON and replaces
 * them when midnight passes. Creation fixes the coming midnight and then waits, if it must, until
 * the park manager is ready before it loads the stored record. After that, the tick compares the
 * clock with that midnight and starts the next draw, which writes the whole record back and raises
 * the refresh event. The record, the midnight and the refresh flag are static, so they are shared
 * and do not belong to one instance.
 */
#include "game/progression/offers/RotatingFishXpManager.h"

#include "engine/lifecycle/time/InternetTime.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/areas/data/AreaItemData.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/offers/RotatingFishXpData.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"
#include "platform/content/JsonRecords.h"

namespace Velmor {

namespace {

constexpr std::string_view LOG_PREFIX = "[RotatingFishXpManager] ";

DateTime NextMidnight()
{
    // Comes from the same clock that Tick reads, so the difference between the two is the time
    // left.
    return InternetTime::_pFallbackToday().AddDays(1);
}

} // namespace

void RotatingFishXpManager::ParkSlotData::Describe(Type<ParkSlotData>& type)
{
    type.Field("_park", &ParkSlotData::_park);
    type.Field("_ids", &ParkSlotData::_ids);
}

void RotatingFishXpManager::GlobalParkSlotData::Describe(Type<GlobalParkSlotData>& type)
{
    type.Field("_parkSlotData", &GlobalParkSlotData::_parkSlotData);
}

void RotatingFishXpManager::Created()
{
    // Finishing the research part of the tutorial replaces the current park's offers without
    // waiting for midnight.
    FtueController::_OnModuleComplete.Add(this, [](FtueModuleBase::EModuleType module) {
        if (module == FtueModuleBase::EModuleType::RESEARCH)
            RefreshSlotData();
    });
    // Tick measures against this date, so it is set here even when Initialise has to wait.
    _tomorrow = NextMidnight();
    if (ParkManager::_pIsInitialised())
        Initialise();
    else
        ParkManager::_OnInitialised.Add(this, &RotatingFishXpManager::Initialise);
}

void RotatingFishXpManager::Initialise()
{
    Load();
    const auto hasNoOffers = [](const ParkSlotData& entry) { return entry._ids.empty(); };
    if (std::ranges::any_of(_globalParkSlotData->_parkSlotData, hasNoOffers))
        RefreshSlotData();
}

void RotatingFishXpManager::Load()
{
    const std::string text = SaveDataFacade::GetString(SAVE_KEY);
    // Empty and unreadable text both end as no record and get a fresh one with an entry for each
    // park; only the unreadable text is logged.
    _globalParkSlotData = text.empty() ? std::nullopt : JsonRecords::FromText<GlobalParkSlotData>(text);

    if (!_globalParkSlotData) {
        if (!text.empty())
            Log::Error("{} The stored offers cannot be read, and are drawn again.", LOG_PREFIX);
        _globalParkSlotData.emplace();
        for (int park = 0; park < static_cast<int>(EPark::NUM_PARKS); ++park)
            _globalParkSlotData->_parkSlotData.push_back({static_cast<EPark>(park)});
    } else if (!FindEntry()) {
        // A readable record may still lack the current park. The entry added here has no ids,
        // which makes Initialise draw for it.
        Log::Error("{} The stored offers lack {}.", LOG_PREFIX, EnumName(GameController::_pCurrentPark()));
        _globalParkSlotData->_parkSlotData.push_back({GameController::_pCurrentPark()});
    }
}

RotatingFishXpManager::ParkSlotData* RotatingFishXpManager::FindEntry()
{
    if (!_globalParkSlotData)
        return nullptr;
    std::vector<ParkSlotData>& entries = _globalParkSlotData->_parkSlotData;
    // The result points into the vector, so it must not be kept across anything that adds an
    // entry, as Load does.
    const auto entry = std::ranges::find(entries, GameController::_pCurrentPark(), &ParkSlotData::_park);
    return entry != entries.end() ? &*entry : nullptr;
}

void RotatingFishXpManager::RefreshSlotData()
{
    const Handle<RotatingFishXpData> data = GameData::_pRotatingFishXpData();
    ParkSlotData* entry = FindEntry();
    // This test comes before the ids are cleared, so without data or an entry the old offers stay,
    // and nothing is saved or raised.
    if (!data || !entry)
        return;

    entry->_ids.clear();
    for (int slot = 0; slot < NUM_SLOTS; ++slot) {
        if (const RotatingFishXpData::Pool* pool = data->GetPool(slot)) {
            const Handle<AreaItemData> item = pool->GetRandomItem();
            // A pool with nothing to offer still takes its place, so the ids after it do not move
            // up: if the second of three pools is empty, its placeholder stands at index 1 and the
            // third pool's id at 2.
            entry->_ids.emplace_back(item ? item->ID : NO_OFFER_ID);
        }
    }
    // Stores the entries of all parks, not just the one redrawn. The event follows, so listeners
    // find the new ids both in memory and in the save.
    SaveDataFacade::SetString(SAVE_KEY, JsonRecords::ToText(*_globalParkSlotData));
    _OnRefresh.Raise();
}

void RotatingFishXpManager::Tick()
{
    _ts = _tomorrow - InternetTime::_pFallbackNow();
    if (_ts.TotalSeconds() > REFRESH_BUFFER)
        _hasDoneRefresh = false;
    // One second after midnight _ts is -1 s, so the offers are drawn and the date moves on a day.
    // The next tick then sees almost 24 hours, more than the buffer, and clears the flag. Should
    // the new date still not lie ahead, the flag prevents a draw at each tick.
    if (_ts <= TimeSpan::Zero() && !_hasDoneRefresh) {
        RefreshSlotData();
        _tomorrow = NextMidnight();
        _hasDoneRefresh = true;
    }
}

void RotatingFishXpManager::OnPurchaseXp(Handle<AreaItemData> item, int xp)
{
    ScreenOverlayResearchRewards::OnGiveShopResearchPoints(item, xp);
    ScreenHelper::ShowScreen(ScreenOverlayResearchRewards::_pInstance(), true);
}

} // namespace Velmor
