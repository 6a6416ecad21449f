/*
 * Converts scalars to and from integers, doubles and text. `WithIntegerType` turns a type's size
 * and sign into a C++ integer type, through which whole numbers and enumerations are read and
 * written; floating types branch off before it is reached. Setting a number saturates at the
 * type's limits, whereas text that does not fit is refused and leaves the value alone.
 */
#include "platform/base/Text.h"
#include "platform/content/Type.h"

#include <cstring>

namespace Platform {
namespace {

template <class T>
T Load(const void* address)
{
    // Copying the bytes lets an enumeration or a boolean be read as an integer of its size without
    // breaking the aliasing rules.
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

/// Calls the action with a zero of the integer type that has this size and sign.
template <class Action>
auto WithIntegerType(const TypeInfo& type, Action action)
{
    // Relies on the order of `ETypeKind`, as `IsScalar` does: the kinds up to ENUM are the
    // scalars.
    if (type.kind == ETypeKind::TEXT || type.kind > ETypeKind::ENUM)
        throw std::logic_error(type.name + " is not a number");
    // One-byte enumerations are unsigned, unless an enumerator says otherwise.
    const bool isSmallEnum = type.kind == ETypeKind::ENUM && type.size == 1 &&
                             (type.enumerators.empty() || type.enumerators.front().value >= 0);
    // A byte of 200 thus reads as 200 in a small enumeration and as -56 in a signed integer.
    // Larger enumerations are read as signed.
    const bool isSigned = type.kind == ETypeKind::INTEGER || (type.kind == ETypeKind::ENUM && !isSmallEnum);
    switch (type.size) {
    case 1: return isSigned ? action(int8_t{}) : action(uint8_t{});
    case 2: return isSigned ? action(int16_t{}) : action(uint16_t{});
    case 4: return isSigned ? action(int32_t{}) : action(uint32_t{});
    default: return isSigned ? action(int64_t{}) : action(uint64_t{});
    }
}

bool IsUnsignedLong(const TypeInfo& type)
{
    return type.kind == ETypeKind::UNSIGNED && type.size == sizeof(uint64_t);
}

template <class T>
bool Assign(void* address, const std::optional<T>& value)
{
    if (value)
        std::memcpy(address, &*value, sizeof(T));
    return value.has_value();
}

} // namespace

bool Ref::IsScalar() const
{
    return Kind() <= ETypeKind::ENUM;
}

int64_t Ref::Integer() const
{
    // A plain cast would turn 2^63 into a negative number; going by way of a double saturates
    // instead.
    if (Kind() == ETypeKind::FLOAT || (IsUnsignedLong(*_type) && Load<uint64_t>(_address) > INT64_MAX))
        return Math::ToLong(Number());
    return WithIntegerType(*_type, [&]<class T>(T) { return static_cast<int64_t>(Load<T>(_address)); });
}

double Ref::Number() const
{
    if (Kind() == ETypeKind::FLOAT)
        return _type->size == sizeof(float) ? Load<float>(_address) : Load<double>(_address);
    return WithIntegerType(*_type, [&]<class T>(T) { return static_cast<double>(Load<T>(_address)); });
}

void Ref::SetInteger(int64_t value) const
{
    // A boolean must not take the path below, which would store 256 as the byte 255. `SetNumber`
    // handles these two kinds itself and sends only the others back here, so the calls do not
    // circle.
    if (Kind() == ETypeKind::FLOAT || Kind() == ETypeKind::BOOL)
        return SetNumber(static_cast<double>(value));
    WithIntegerType(*_type, [&]<class T>(T) {
        using Limits = std::numeric_limits<T>;
        // A value out of range has passed the limit on its own side of zero: 300 becomes 127 in an
        // `int8_t`, and -5 becomes 0 in an unsigned type.
        const T nearest = value < 0 ? Limits::min() : Limits::max();
        return Assign<T>(_address, std::in_range<T>(value) ? static_cast<T>(value) : nearest);
    });
}

void Ref::SetNumber(double value) const
{
    if (Kind() == ETypeKind::BOOL)
        *As<bool>() = value != 0;
    else if (Kind() != ETypeKind::FLOAT)
        SetInteger(Math::ToLong(value));
    else if (_type->size == sizeof(float))
        *As<float>() = static_cast<float>(value);
    else
        *As<double>() = value;
}

std::string Ref::ToText() const
{
    // Must come first: an empty `Ref` has no type to ask for its kind. An empty optional ends here
    // too.
    if (!_address)
        return {};
    switch (Kind()) {
    case ETypeKind::BOOL: return Text::From(*As<bool>());
    case ETypeKind::INTEGER: return Text::From(Integer());
    case ETypeKind::UNSIGNED:
        return IsUnsignedLong(*_type) ? Text::From(Load<uint64_t>(_address)) : Text::From(Integer());
    // A float is not widened first, which would turn 0.1 into 0.10000000149.
    case ETypeKind::FLOAT: return As<float>() ? Text::RoundTrip(*As<float>()) : Text::RoundTrip(Number());
    case ETypeKind::TEXT: return *As<std::string>();
    case ETypeKind::ENUM: return EnumDetail::Name(_type->enumerators, Integer());
    case ETypeKind::HANDLE: return Target() ? Target()->Name() : std::string();
    case ETypeKind::OPTIONAL: return Dereferenced().ToText();
    default: return _type->name;
    }
}

bool Ref::SetFromText(std::string_view text) const
{
    switch (Kind()) {
    case ETypeKind::BOOL: return Assign(_address, Text::ParseBool(text));
    case ETypeKind::FLOAT:
        return As<float>() ? Assign(_address, Text::ParseFloat(text)) : Assign(_address, Text::ParseDouble(text));
    case ETypeKind::TEXT: *As<std::string>() = text; return true;
    case ETypeKind::INTEGER:
    case ETypeKind::UNSIGNED:
    case ETypeKind::ENUM: break;
    default: return false;
    }

    // Parsed apart, because numbers above `INT64_MAX` would not fit the signed value below.
    if (IsUnsignedLong(*_type))
        return Assign(_address, Text::ParseULong(text));
    std::optional<int64_t> value = EnumDetail::Value(_type->enumerators, text);
    if (!value)
        value = Text::ParseLong(text);
    // Refuses what `SetInteger` would saturate: "300" for an unsigned byte answers false.
    return value && WithIntegerType(*_type, [&]<class T>(T) {
               return std::in_range<T>(*value) && Assign<T>(_address, static_cast<T>(*value));
           });
}

} // namespace Platform
