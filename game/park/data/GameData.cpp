/*
 * Copies six described records into the static handles that the game reads. OnStartInitialising
 * does the whole job in one call, taking the state from INITIALISING to FINISHED. A record that is
 * not set is logged by its title and its copy left as it was, without holding up the others.
 */
#include "game/park/data/GameData.h"

#include "game/park/data/RuntimeCopy.h"
#include "game/progression/daily/DailyRewardData.h"
#include "game/progression/offers/RotatingFishXpData.h"
#include "game/progression/research/ResearchData.h"
#include "game/services/products/IAPData.h"

namespace Velmor {

namespace {

template <class Record>
void MakeRuntimeCopy(Handle<Record> record, Handle<Record>& copy, std::string_view title)
{
    if (!record)
        return Log::Error("[GameData]  missing {} scriptableobject reference", title);
    // The qualified name reaches the function declared in Velmor itself instead of this helper.
    copy = Velmor::MakeRuntimeCopy(record);
}

} // namespace

void GameData::Describe(Type<GameData>& type)
{
    type.Base<BrellowMonoSingleton<GameData>>();
    type.Field("_globalData", &GameData::_globalData);
    type.Field("_researchData", &GameData::_researchData);
    type.Field("_iapData", &GameData::_iapData);
    type.Field("_dailyRewardData", &GameData::_dailyRewardData);
    type.Field("_rotatingFishXpData", &GameData::_rotatingFishXpData);
    type.Field("_parkData", &GameData::_parkData);
}

void GameData::OnStartInitialising()
{
    _initState = InitialisationState::INITIALISING;
    MakeRuntimeCopy(_globalData, _runtimeGlobalData, "Global Data");
    MakeRuntimeCopy(_researchData, _runtimeResearchData, "Research Data");
    MakeRuntimeCopy(_iapData, _runtimeIapData, "IAP Data");
    MakeRuntimeCopy(_dailyRewardData, _runtimeDailyRewardData, "Daily Reward Data");
    MakeRuntimeCopy(_rotatingFishXpData, _runtimeRotatingFishXpData, "Rotating Fish Xp Data");
    MakeRuntimeCopy(_parkData, _runtimeParkData, "Park Data");
    // Reached even when a record was missing, so FINISHED does not promise that each copy is set.
    _initState = InitialisationState::FINISHED;
}

} // namespace Velmor
