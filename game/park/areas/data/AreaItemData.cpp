/*
 * Registers the fields of an item's record and answers questions about its texts and its table of
 * levels. Levels count from 1 but rows from 0, so lookups of a single level go through Row, which
 * shifts the index and checks its bounds. ReadRemoteConfig may overwrite two of the generator's
 * numbers, so it has to run before they are used.
 */
#include "game/park/areas/data/AreaItemData.h"

#include "engine/ui/localisation/TextKey.h"
#include "game/park/areas/data/AreaRecords.h"

namespace Velmor {

void AreaItemData::UpgradeData::Describe(Type<UpgradeData>& type)
{
    type.Field("_costMoney", &UpgradeData::_costMoney);
    type.Field("_costGems", &UpgradeData::_costGems);
    type.Field("_visitorsPerMinute", &UpgradeData::_visitorsPerMinute);
    type.Field("_parkRatingBoost", &UpgradeData::_parkRatingBoost);
}

void AreaItemData::Describe(Type<AreaItemData>& type)
{
    type.Field("ID", &AreaItemData::ID);
    type.Field("_type", &AreaItemData::_type);
    type.Field("_icon", &AreaItemData::_icon);
    type.Field("_nameText", &AreaItemData::_nameText);
    type.Field("_nameTextNode", &AreaItemData::_nameTextNode).Mark(TextKey());
    type.Field("_nameForAnalytics", &AreaItemData::_nameForAnalytics);
    type.Field("_configAreaId", &AreaItemData::_configAreaId);
    type.Field("_purchaseText", &AreaItemData::_purchaseText);
    type.Field("_purchaseTextNode", &AreaItemData::_purchaseTextNode).Mark(TextKey());
    type.Field("_upgradeText", &AreaItemData::_upgradeText);
    type.Field("_upgradeTextNode", &AreaItemData::_upgradeTextNode).Mark(TextKey());
    type.Field("_isResearchable", &AreaItemData::_isResearchable);
    type.Field("_researchableChance", &AreaItemData::_researchableChance);
    type.Field("_park", &AreaItemData::_park);
    type.Field("_upgradeData", &AreaItemData::_upgradeData);
    type.Field("_generatorInterval", &AreaItemData::_generatorInterval);
    type.Field("_generatorCollectTime", &AreaItemData::_generatorCollectTime);
    type.Field("_generatorNumTickets", &AreaItemData::_generatorNumTickets);
}

void AreaItemData::ReadRemoteConfig()
{
    for (const Json& entry : AreaRecords::RemoteEntries(_configAreaId)) {
        // An entry without a type counts as a concession. When several concessions share the id,
        // the last usable number wins.
        if (AreaRecords::AreaType(entry).value_or("Concession") != "Concession")
            continue;
        AreaRecords::ReadNumber(entry, "Interval", _generatorInterval, RemoteConfigRanges::SECONDS);
        AreaRecords::ReadNumber(entry, "TicketsMultiplier", _generatorNumTickets, RemoteConfigRanges::MULTIPLIER);
    }
}

std::string AreaItemData::GetNameText() const
{
    return AreaRecords::Localise(_nameTextNode, _nameText);
}

std::string AreaItemData::GetPurchaseText() const
{
    return AreaRecords::Localise(_purchaseTextNode, _purchaseText, GetNameText());
}

std::string AreaItemData::GetUpgradeText() const
{
    return AreaRecords::Localise(_upgradeTextNode, _upgradeText, GetNameText());
}

int AreaItemData::GetCurrentRatingBoosts(int level) const
{
    // Keeps the loop inside the table. With boosts 1, 2 and 3, level 2 gives 3 and level 4 gives
    // 0, not the total; level 0 skips the loop and gives 0.
    if (level > _pMaxLevel())
        return 0;
    int boosts = 0;
    for (int i = 0; i < level; ++i)
        boosts += _upgradeData[i]._parkRatingBoost;
    return boosts;
}

int AreaItemData::GetInitialRatingBoosts() const
{
    // The index of the first paid row equals the number of free levels before it: money costs of
    // 0, 0 and 50 give 2, so levels 1 and 2 are summed. With no paid row, the whole table is.
    const auto firstPaid = std::ranges::find_if(
        _upgradeData, [](const UpgradeData& row) { return row._costMoney > 0 || row._costGems > 0; });
    return GetCurrentRatingBoosts(static_cast<int>(firstPaid - _upgradeData.begin()));
}

AreaItemData::UpgradeData AreaItemData::Row(int level) const
{
    // Level 1 is row 0. The result is a value, not a reference, because a level outside the table
    // yields a temporary row of zeros.
    return level >= 1 && level <= _pMaxLevel() ? _upgradeData[level - 1] : UpgradeData();
}

} // namespace Velmor
