#pragma once

#include "engine/core/values/SerializableWrapper.h"
#include "platform/content/Resources.h"

namespace BrellowEngine {

/// A settings asset that is loaded from the resources on first use. A failed load is tried again on the next call.
template <class AssetT, class SettingsT>
class ResourceLoadedSettings : public SerializableWrapper<SettingsT> {
public:
    /// The empty value when there is no such asset.
    static SettingsT GetSettings(std::string_view resourceName)
    {
        return Exists(resourceName) ? _instance->_pData() : SettingsT{};
    }

    static bool Exists(std::string_view resourceName)
    {
        if (!_instance)
            _instance = Resources::Load<AssetT>(resourceName);
        return static_cast<bool>(_instance);
    }

private:
    inline static Handle<AssetT> _instance;
};

} // namespace BrellowEngine
