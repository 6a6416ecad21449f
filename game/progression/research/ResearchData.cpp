/*
 * Ties the tuning of dives and research levels to the remote configuration and looks up the points
 * a level needs. The Describe functions give the fields their remote names and permitted ranges,
 * and ReadRemoteConfig has the reader fill them from two sections: key-value pairs for the object
 * itself and an array for the currency rewards. A section that is absent leaves the present values
 * alone.
 */
#include "game/progression/research/ResearchData.h"

#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/RemoteConfigReader.h"

namespace Velmor {

void ResearchData::CurrencyReward::Describe(Type<CurrencyReward>& type)
{
    using Member = RemoteConfigReader::ConfigurableFieldAttribute;
    using Range = RemoteConfigReader::ConfigurableRangeAttribute;
    using namespace RemoteConfigRanges;
    type.Field("_currencyType", &CurrencyReward::_currencyType).Mark(Member("CurrencyType"));
    type.Field("_chance", &CurrencyReward::_chance).Mark(Member("Chance")).Mark(Range(CHANCE));
    // The remote name differs from the field's name, so renaming the field must leave the string
    // as it is.
    type.Field("_gameHoursIncome", &CurrencyReward::_gameHoursIncome)
        .Mark(Member("MoneyHoursIncome"))
        .Mark(Range(HOURS));
    type.Field("_gemAmount", &CurrencyReward::_gemAmount).Mark(Member("GemAmount")).Mark(Range(AMOUNT));
}

void ResearchData::Describe(Type<ResearchData>& type)
{
    using Key = RemoteConfigReader::ConfigurableKeyValueAttribute;
    using Range = RemoteConfigReader::ConfigurableRangeAttribute;
    using namespace RemoteConfigRanges;
    // These keys are the link between the remote section and the fields; a changed key no longer
    // finds its value.
    type.Field("_subTimeFree", &ResearchData::_subTimeFree).Mark(Key("RD_SUSTF")).Mark(Range(SECONDS));
    type.Field("_subTimeAd", &ResearchData::_subTimeAd).Mark(Key("RD_SUSTA")).Mark(Range(SECONDS));
    type.Field("_timeReduction", &ResearchData::_timeReduction).Mark(Key("RD_SRTR")).Mark(Range(SECONDS));
    type.Field("_gemCost", &ResearchData::_gemCost).Mark(Key("RD_SRGC")).Mark(Range(AMOUNT));
    type.Field("_researchLevelUpPoints", &ResearchData::_researchLevelUpPoints)
        .Mark(Key("RD_FLRLUP"))
        .Mark(Range(COUNT));
    type.Field("_numRewards", &ResearchData::_numRewards).Mark(Key("RD_RWNR")).Mark(Range(COUNT));
    type.Field("_rewardAdMultiplier", &ResearchData::_rewardAdMultiplier).Mark(Key("RD_RWRAM")).Mark(Range(MULTIPLIER));
    // Carries no key because ReadRemoteConfig fills this list from a section of its own.
    type.Field("_currencyRewards", &ResearchData::_currencyRewards);
}

void ResearchData::ReadRemoteConfig()
{
    if (const Json section = RemoteConfigFacade::GetConfigDataSection("ResearchData"))
        RemoteConfigReader::ConfigureObjectFromKeyValueArray("ResearchData", Ref::To(*this), section);
    if (const Json section = RemoteConfigFacade::GetConfigDataSection("ResearchCurrencyRewards"))
        RemoteConfigReader::ConfigureArray("ResearchCurrencyRewards", Ref::To(_currencyRewards), section);
}

int ResearchData::GetResearchPointsToLevelUp(int currentLevel) const
{
    // Has to come before the clamp: an empty table would make the upper bound -1, below the lower
    // one, which std::clamp does not allow.
    if (_researchLevelUpPoints.empty())
        return 0;
    const int lastLevel = static_cast<int>(_researchLevelUpPoints.size()) - 1;
    // With the table {10, 20, 40}, level 1 gives 20, level 7 is clamped to index 2 and gives 40,
    // and a negative level gives 10.
    return _researchLevelUpPoints[std::clamp(currentLevel, 0, lastLevel)];
}

} // namespace Velmor
