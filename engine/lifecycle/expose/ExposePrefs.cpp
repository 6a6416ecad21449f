#include "engine/lifecycle/expose/ExposePrefs.h"

#include "engine/lifecycle/expose/ExposeUI.h"
#include "engine/lifecycle/expose/ExposeUtils.h"
#include "platform/storage/Store.h"

namespace BrellowEngine::ExposePrefs {

namespace {

class LoadDataEventHandler : public ExposeUI::IBuilderEventHandler {
    void OnValueField(const std::string& rootKey, const ExposeUI::ObjectData& field) override
    {
        const std::string key = GetFullKey(rootKey, field._pDisplayPath());
        Boxed value;
        if (Store::Has(key) && ExposeUtils::TryGetValueFromString(Store::GetString(key), *field._pType(), value))
            field._pValue(value);
    }
};

class SaveDataEventHandler : public ExposeUI::IBuilderEventHandler {
    void OnValueField(const std::string& rootKey, const ExposeUI::ObjectData& field) override
    {
        if (const Boxed value = field._pValue())
            Store::SetString(GetFullKey(rootKey, field._pDisplayPath()), value.ToText());
    }
};

LoadDataEventHandler _sLoadDataEventHandler;
SaveDataEventHandler _sSaveDataEventHandler;

} // namespace

void LoadObject(const std::string& rootKey, Ref obj)
{
    ExposeUI::BuildObjectUI<Attribute>(rootKey, obj, _sLoadDataEventHandler);
}

void SaveObject(const std::string& rootKey, Ref obj)
{
    ExposeUI::BuildObjectUI<Attribute>(rootKey, obj, _sSaveDataEventHandler);
}

std::string GetFullKey(const std::string& rootKey, const IDataPathReadOnly& dataKey)
{
    return rootKey + "_" + dataKey._pFullPath();
}

} // namespace BrellowEngine::ExposePrefs
