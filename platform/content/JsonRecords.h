#pragma once

#include "platform/base/Json.h"
#include "platform/content/Type.h"

/// Described records as JSON: an object of their fields, in order. Enumerations are written as numbers and read from
/// numbers or names. Handles and listener lists are left out.
namespace Platform::JsonRecords {

Json Write(Ref value);

/// Sets what the document has and leaves the rest. Unknown members are ignored; a value of the wrong shape throws.
void Read(Ref value, const Json& json);

template <class T>
std::string ToText(const T& value)
{
    return Write(Ref::To(value)).Dump();
}

/// False for a text that is not JSON, or is not of the record's shape.
bool ReadText(Ref value, std::string_view text);

template <class T>
std::optional<T> FromText(std::string_view text)
{
    T value{};
    return ReadText(Ref::To(value), text) ? std::optional(std::move(value)) : std::nullopt;
}

} // namespace Platform::JsonRecords
