#pragma once

#include "engine/core/reflection/DataPath.h"
#include "engine/lifecycle/expose/Expose.h"

namespace BrellowEngine::ExposeUtils {

/// The marker's name for the member, or else its own.
const std::string& GetDisplayName(Expose::Kind kind, const MemberInfo& mi);

template <class ExposeAttributeT>
const std::string& GetDisplayName(const MemberInfo& mi)
{
    return GetDisplayName(Expose::KindOf<ExposeAttributeT>, mi);
}

/// A boolean, number, enumeration or text.
bool IsValueType(const TypeInfo& type);
/// Only for text, int, float and bool.
bool TryGetValueFromString(std::string_view valueStr, const TypeInfo& valueType, Boxed& valueOut);
void SetFieldValue(Ref rootObject, const IDataPathReadOnly& fieldPath, Ref newValue);

} // namespace BrellowEngine::ExposeUtils
