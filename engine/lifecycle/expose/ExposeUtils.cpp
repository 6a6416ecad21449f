#include "engine/lifecycle/expose/ExposeUtils.h"

#include "engine/core/reflection/DataPathExtensions.h"
#include "engine/core/reflection/ReflectionExtensions.h"

namespace BrellowEngine::ExposeUtils {

const std::string& GetDisplayName(Expose::Kind kind, const MemberInfo& mi)
{
    const ExposeAttribute* marker = kind(mi);
    return marker && !marker->_pDisplayNameOverride().empty() ? marker->_pDisplayNameOverride() : mi.name;
}

bool IsValueType(const TypeInfo& type)
{
    return Ref(nullptr, Extensions::HeldType(type)).IsScalar();
}

bool TryGetValueFromString(std::string_view valueStr, const TypeInfo& valueType, Boxed& valueOut)
{
    valueOut = {};
    const TypeInfo& type = Extensions::HeldType(valueType);
    if (&type != &TypeOf<std::string>() && &type != &TypeOf<int>() && &type != &TypeOf<float>() &&
        &type != &TypeOf<bool>())
        return false;

    const Boxed value(type);
    if (!value.SetFromText(valueStr))
        return false;
    valueOut = value;
    return true;
}

void SetFieldValue(Ref rootObject, const IDataPathReadOnly& fieldPath, Ref newValue)
{
    DataPathExtensions::SetValue(fieldPath, rootObject, newValue);
}

} // namespace BrellowEngine::ExposeUtils
