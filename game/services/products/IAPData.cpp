/*
 * Finds products by internal id and lets a remote config section adjust them.
 */
#include "game/services/products/IAPData.h"

#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/RemoteConfigReader.h"

namespace Velmor {

void IAPData::Describe(Type<IAPData>& type)
{
    type.Field("_iaps", &IAPData::_iaps);
}

bool IAPData::TryGetIAP(EIAPInternalID internalID, Handle<IAPBase>& iap) const
{
    const auto found = std::ranges::find_if(
        _iaps, [&](const Handle<IAPBase>& product) { return product && product->_iapInternalID == internalID; });
    // Overwritten either way, so a failed lookup leaves null in the caller's handle, not its old
    // value.
    iap = found != _iaps.end() ? *found : nullptr;
    return static_cast<bool>(iap);
}

void IAPData::ReadRemoteConfig()
{
    const Json section = RemoteConfigFacade::GetConfigDataSection("IAPProducts");
    if (!section)
        return;
    RemoteConfigReader::ConfigureObjectArray("IAPProducts", Ref::To(_iaps), section, [this](int i, const Json& entry) {
        const Json name = entry["InternalID"];
        // An entry belongs to product i when its InternalID is a string naming that product's id,
        // such as GEMS_1; an empty slot matches nothing.
        return _iaps[i] && name.IsString() && ParseEnum<EIAPInternalID>(name.AsString()) == _iaps[i]->_iapInternalID;
    });
}

} // namespace Velmor
