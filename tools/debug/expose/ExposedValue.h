#pragma once

#include "engine/lifecycle/expose/ExposeUI.h"
#include "engine/lifecycle/expose/ExposeUtils.h"

/// Between an exposed member and the toggle or text field that edits it.
namespace BrellowEngine::ExposedValue {

inline bool IsBool(const ExposeUI::ObjectData& field)
{
    return field._pType()->kind == ETypeKind::BOOL;
}

inline bool IsOn(const ExposeUI::ObjectData& field)
{
    const Boxed value = field._pValue();
    return value && *value.As<bool>();
}

inline std::string TextOf(const ExposeUI::ObjectData& field)
{
    const Boxed value = field._pValue();
    return value ? value.ToText() : "";
}

/// A text that does not parse changes nothing.
inline void SetFromText(const ExposeUI::ObjectData& field, std::string_view text)
{
    if (Boxed value; ExposeUtils::TryGetValueFromString(text, *field._pType(), value))
        field._pValue(value);
}

} // namespace BrellowEngine::ExposedValue
