/*
 * Reads and writes members and list elements of values known only through their TypeInfo. Nearly
 * every call first unwraps optionals and handles, so callers may pass either the wrapper or what
 * it holds. Reads hand out views that keep their owner alive where needed. Writes first convert
 * the new value to the exact type of its destination, and a value that cannot be converted throws,
 * whatever the logging flag says.
 */
#include "engine/core/reflection/ReflectionExtensions.h"

namespace BrellowEngine::Extensions {

namespace {

/// A view into `whole` that keeps it alive, should it be a property's copy.
Boxed PartOf(Boxed whole, Ref part)
{
    // Only the Ref base is replaced; the ownership that `whole` carries besides it stays, and goes
    // out with the result.
    static_cast<Ref&>(whole) = part;
    return whole;
}

const MemberInfo* FindMember(const TypeInfo& type, std::string_view name, bool isField)
{
    // Bases are searched first, so when a base and a derived type both have a field `id`, the
    // base's one is found.
    if (const MemberInfo* inherited = type.base ? FindMember(*type.base, name, isField) : nullptr)
        return inherited;
    const auto own = std::ranges::find_if(
        type.members, [&](const MemberInfo& member) { return member.name == name && member.IsField() == isField; });
    return own != type.members.end() ? &*own : nullptr;
}

const MemberInfo* FindFieldOrProperty(const TypeInfo& type, std::string_view name)
{
    // A field wins over a property of the same name, even when the property belongs to a base.
    const MemberInfo* field = GetFieldInfo(type, name);
    return field ? field : GetPropertyInfo(type, name);
}

std::string TextOf(Ref value)
{
    if (!value)
        return "";
    return value.Type().toObject ? value.Type().toObject(value.Address())->Name() : value.ToText();
}

const MemberInfo* FindOnObject(Ref target, std::string_view name, bool logErrorIfNotFound)
{
    // A null target counts as a member not found, and is logged as such when logging is on.
    const MemberInfo* member = target ? FindFieldOrProperty(target.Type(), name) : nullptr;
    if (!member && logErrorIfNotFound)
        Log::Error("Property \"{0}\" not found on {1}!", name, TextOf(target));
    return member;
}

/// A new value of `type` that holds `value`.
Boxed Convert(const TypeInfo& type, Ref value)
{
    const Boxed converted(type);
    value = HeldValue(value);
    // Assigning null, an empty optional or an empty handle thus gives a newly made value of `type`
    // and not an error.
    if (!value)
        return converted;

    const TypeInfo& source = value.Type();
    if (&source == &type) {
        converted.CopyFrom(value);
    } else if (type.kind == ETypeKind::OPTIONAL) {
        // An int 5 meant for an optional int makes room for one element, which then receives the
        // converted 5.
        converted.Resize(1);
        converted.At(0).CopyFrom(Convert(type.element(), value));
    } else if (type.kind == ETypeKind::LIST && source.kind == ETypeKind::LIST &&
               (type.resize || converted.Count() == value.Count())) {
        // A list that cannot be resized gets this far only if the counts agree; three values for
        // an array of four end in the throw below.
        if (type.resize)
            converted.Resize(value.Count());
        for (size_t i = 0; i < value.Count(); ++i)
            converted.At(i).CopyFrom(Convert(type.element(), value.At(i)));
    } else if (type.kind != ETypeKind::HANDLE || !source.toObject ||
               !converted.PointAt(source.toObject(value.Address()))) {
        // Reached for any other pair of differing types. Numbers are not converted, so an int for
        // a float member throws. For a handle, PointAt in the condition has already done the
        // storing, and only its refusal leads here.
        throw std::invalid_argument(fmt::format("Cannot assign {} to {}", source.name, type.name));
    }
    return converted;
}

} // namespace

Boxed HeldValue(Boxed value)
{
    // Wrappers may be nested, as in an optional handle, so this goes on until a plain value or
    // null is left.
    while (value && (value.Kind() == ETypeKind::OPTIONAL || value.Kind() == ETypeKind::HANDLE))
        value = PartOf(value, value.Dereferenced());
    return value && value.Type().toObject ? Boxed(Ref::ToObject(*value.Type().toObject(value.Address()))) : value;
}

const TypeInfo& HeldType(const TypeInfo& type)
{
    // Works on declared types alone, with no value to look into. A wrapper type without `element`
    // stands for itself.
    const bool holdsAnother = (type.kind == ETypeKind::OPTIONAL || type.kind == ETypeKind::HANDLE) && type.element;
    return holdsAnother ? HeldType(type.element()) : type;
}

bool Is(const TypeInfo& target, const TypeInfo& type)
{
    // The question goes to the base, so a type without one answers false whatever `type` is.
    return target.base && target.base->Is(type);
}

bool IsArrayOrList(const TypeInfo& targetType)
{
    return HeldType(targetType).kind == ETypeKind::LIST;
}

bool IsArrayOrList(Ref target)
{
    const Ref held = HeldValue(target);
    return held && held.Kind() == ETypeKind::LIST;
}

int GetArrayOrListSize(Ref target)
{
    // Zero stands for an empty list as well as for null and for a value that is no list.
    return IsArrayOrList(target) ? static_cast<int>(HeldValue(target).Count()) : 0;
}

Boxed GetArrayOrListElement(Boxed target, int index)
{
    return IsArrayOrList(target) ? HeldValue(PartOf(target, HeldValue(target).At(index))) : Boxed();
}

void SetArrayOrListElement(Ref target, int index, Ref value)
{
    if (!IsArrayOrList(target))
        return;
    // The list is unwrapped but the element is not, so an optional or handle in the list is itself
    // overwritten, not the value it holds.
    const Ref element = HeldValue(target).At(index);
    element.CopyFrom(Convert(element.Type(), value));
}

const TypeInfo* GetArrayOrListElementType(const TypeInfo& arrayListType)
{
    return IsArrayOrList(arrayListType) ? &HeldType(arrayListType).element() : nullptr;
}

const MemberInfo* GetFieldInfo(const TypeInfo& classType, std::string_view fieldName)
{
    return FindMember(HeldType(classType), fieldName, true);
}

const MemberInfo* GetPropertyInfo(const TypeInfo& classType, std::string_view propertyName)
{
    return FindMember(HeldType(classType), propertyName, false);
}

bool HasFieldOrProperty(const TypeInfo& targetType, std::string_view name, const MemberPredicate& isMatchField,
                        const MemberPredicate& isMatchProperty)
{
    const auto matches = [](const MemberInfo* member, const MemberPredicate& isMatch) {
        return member && (!isMatch || isMatch(*member));
    };
    // A field that fails its predicate does not hide a property of the same name, which still gets
    // its turn.
    return matches(GetFieldInfo(targetType, name), isMatchField) ||
           matches(GetPropertyInfo(targetType, name), isMatchProperty);
}

bool HasFieldOrProperty(Ref target, std::string_view name, const MemberPredicate& isMatchField,
                        const MemberPredicate& isMatchProperty)
{
    const Ref held = HeldValue(target);
    return held && HasFieldOrProperty(held.Type(), name, isMatchField, isMatchProperty);
}

bool HasFieldOrProperty(const TypeInfo& targetType, std::string_view name, const TypeInfo* type)
{
    // Declared types are compared by address without unwrapping, so an optional int member does
    // not match int. A null `type` matches any member.
    const auto hasType = [type](const MemberInfo& member) { return !type || &member.type() == type; };
    return HasFieldOrProperty(targetType, name, hasType, hasType);
}

bool HasFieldOrProperty(Ref target, std::string_view name, const TypeInfo* type)
{
    const Ref held = HeldValue(target);
    return held && HasFieldOrProperty(held.Type(), name, type);
}

Boxed GetFieldOrProperty(Boxed target, std::string_view name, bool logErrorIfNotFound)
{
    target = HeldValue(target);
    const MemberInfo* member = FindOnObject(target, name, logErrorIfNotFound);
    if (!member)
        return {};
    const Boxed value = target.Get(*member);
    // A field's value lies inside `target` and needs it kept alive; a property's value is a copy
    // of its own.
    return HeldValue(member->IsField() ? PartOf(target, value) : value);
}

const TypeInfo* GetFieldOrPropertyType(const TypeInfo& targetType, std::string_view name, bool logErrorIfNotFound)
{
    const MemberInfo* member = FindFieldOrProperty(targetType, name);
    if (!member && logErrorIfNotFound)
        Log::Error("Property \"{0}\" not found on type {1}!", name, targetType.name);
    return member ? &member->type() : nullptr;
}

const TypeInfo* GetFieldOrPropertyType(Ref target, std::string_view name, bool logErrorIfNotFound)
{
    const Ref held = HeldValue(target);
    return held ? GetFieldOrPropertyType(held.Type(), name, logErrorIfNotFound) : nullptr;
}

void SetFieldOrProperty(Ref target, std::string_view name, Ref value, bool logErrorIfNotFound)
{
    target = HeldValue(target);
    const MemberInfo* member = FindOnObject(target, name, logErrorIfNotFound);
    if (!member)
        return;

    const auto store = [&](Ref newValue) { target.Set(*member, newValue); };
    const auto report = [&](std::string_view message) {
        if (logErrorIfNotFound)
            Log::Error("{}, Field={}, Target={}", message, name, TextOf(target));
    };
    // A property's current value is only a copy, so it always goes through its setter.
    SetMember(member->type(), member->IsField() ? target.Get(*member) : Boxed(), store, value, report);
}

void SetMember(const TypeInfo& memberType, Ref memberCurr, const std::function<void(Ref)>& setMember, Ref value,
               const std::function<void(std::string_view)>& onError)
{
    // Null for a property, since its caller passes an empty Boxed, so a property never takes the
    // in-place branch.
    const Ref currentList = HeldValue(memberCurr);
    // A single value, or null, goes through the setter. A list refills a current list that can be
    // resized, without calling the setter, or else replaces the member. A list for a member that
    // is no list is reported and not thrown.
    if (!IsArrayOrList(value))
        setMember(Convert(memberType, value));
    else if (IsArrayOrList(currentList) && currentList.Type().resize)
        currentList.CopyFrom(Convert(currentList.Type(), value));
    else if (IsArrayOrList(memberType))
        setMember(Convert(memberType, value));
    else if (onError)
        onError("Member is not array/list!");
}

} // namespace BrellowEngine::Extensions
