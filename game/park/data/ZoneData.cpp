/*
 * Holds a zone's texts and prices as loaded from its record, and lets an array of remote key and
 * value pairs replace the name and the two costs.
 */
#include "game/park/data/ZoneData.h"

#include "engine/boot/RemoteConfigFacade.h"
#include "engine/ui/localisation/TextKey.h"
#include "game/park/data/RecordText.h"

namespace Velmor {

void ZoneData::Describe(Type<ZoneData>& type)
{
    type.Field("ID", &ZoneData::ID);
    type.Field("_name", &ZoneData::_name);
    type.Field("_unlockText", &ZoneData::_unlockText);
    type.Field("_unlockTextNode", &ZoneData::_unlockTextNode).Mark(TextKey());
    type.Field("_costMoney", &ZoneData::_costMoney);
    type.Field("_costGems", &ZoneData::_costGems);
}

// When the lookup gives no text, the key itself is returned, so a missing translation shows up as
// its key. The result is empty only if both the key and the plain text are.
std::string ZoneData::_pUnlockText() const
{
    const std::string text = RecordText(_unlockTextNode, _unlockText);
    return text.empty() ? _unlockTextNode : text;
}

void ZoneData::Configure(const Json& keyValueArray)
{
    RemoteConfigFacade::ProcessArrayHelper(
        keyValueArray, "Key", "Value",
        [this](const std::string& key, const Json& value) { return ConfigureParam(key, value); });
}

// A key not listed here returns false and leaves the zone as it was.
bool ZoneData::ConfigureParam(const std::string& key, const Json& value)
{
    if (key == "ZN")
        return RemoteConfigFacade::SetStringHelper(key, _name, value);
    if (key == "ZCM")
        return RemoteConfigFacade::SetDoubleHelper(key, _costMoney, value);
    if (key == "ZCG")
        return RemoteConfigFacade::SetDoubleHelper(key, _costGems, value);
    return false;
}

} // namespace Velmor
