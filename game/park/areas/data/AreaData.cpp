/*
 * Binds an area's data to its field names, lets the remote config set prices and times, and builds
 * the texts shown to the player. Values are written into the object's own fields, so the getters
 * give the configured numbers only after ReadRemoteConfig has run.
 */
#include "game/park/areas/data/AreaData.h"

#include "engine/ui/localisation/TextKey.h"
#include "game/park/areas/data/AreaRecords.h"

namespace Velmor {

void AreaData::Describe(Type<AreaData>& type)
{
    type.Field("ID", &AreaData::ID);
    type.Field("_nameText", &AreaData::_nameText);
    type.Field("_nameTextNode", &AreaData::_nameTextNode).Mark(TextKey());
    type.Field("_purchaseText", &AreaData::_purchaseText);
    type.Field("_purchaseTextNode", &AreaData::_purchaseTextNode).Mark(TextKey());
    type.Field("_nameForAnalytics", &AreaData::_nameForAnalytics);
    type.Field("_configAreaId", &AreaData::_configAreaId);
    type.Field("_fallbackVisitorsPerMinute", &AreaData::_fallbackVisitorsPerMinute);
    type.Field("_upgradeModifier", &AreaData::_upgradeModifier);
    type.Field("_startConstructionCost", &AreaData::_startConstructionCost);
    type.Field("_constructionTime", &AreaData::_constructionTime);
    type.Field("_adTimeBoost", &AreaData::_adTimeBoost);
    type.Field("_finishGemCost", &AreaData::_finishGemCost);
    type.Field("_icon", &AreaData::_icon);
}

void AreaData::ReadRemoteConfig()
{
    using namespace RemoteConfigRanges;
    // An area can have several entries, and they are read in order into the same fields, so a
    // later entry can replace what an earlier one set.
    for (const Json& entry : AreaRecords::RemoteEntries(_configAreaId)) {
        AreaRecords::ReadNumber(entry, "PurchaseCostMoney", _startConstructionCost, AMOUNT);
        AreaRecords::ReadNumber(entry, "ConstructionTime", _constructionTime, SECONDS);
        AreaRecords::ReadNumber(entry, "FinishGemCost", _finishGemCost, AMOUNT);
        AreaRecords::ReadNumber(entry, "FinishAdTimeBoost", _adTimeBoost, SECONDS);
        // The modifier is taken from entries of this type alone, while costs and times are read
        // from the others too.
        if (AreaRecords::AreaType(entry) == "Regular")
            AreaRecords::ReadNumber(entry, "UpgradeModifier", _upgradeModifier, MULTIPLIER);
    }
}

std::string AreaData::_pNameText() const
{
    return AreaRecords::Localise(_nameTextNode, _nameText);
}

std::string AreaData::_pPurchaseText() const
{
    // The name goes in already localised, as an argument for the purchase text.
    return AreaRecords::Localise(_purchaseTextNode, _purchaseText, _pNameText());
}

} // namespace Velmor
