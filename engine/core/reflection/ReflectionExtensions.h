#pragma once

#include "engine/core/Prelude.h"

// Members by name and elements by index, through the types' descriptions. A null value is an empty `Ref`.
// Handles, optionals and smart pointers are seen through: they read as what they hold, or as null.
namespace BrellowEngine::Extensions {

/// What the value holds; a component or asset as its actual class.
Boxed HeldValue(Boxed value);
const TypeInfo& HeldType(const TypeInfo& type);

/// Whether `type` is among the bases of `target`, which itself does not count.
bool Is(const TypeInfo& target, const TypeInfo& type);

bool IsArrayOrList(const TypeInfo& targetType);
bool IsArrayOrList(Ref target);
// For anything but a list these give 0 or null, or do nothing. A bad index throws.
int GetArrayOrListSize(Ref target);
Boxed GetArrayOrListElement(Boxed target, int index);
void SetArrayOrListElement(Ref target, int index, Ref value);
const TypeInfo* GetArrayOrListElementType(const TypeInfo& arrayListType);

// Among members of one name, that of the topmost base wins.
const MemberInfo* GetFieldInfo(const TypeInfo& classType, std::string_view fieldName);
const MemberInfo* GetPropertyInfo(const TypeInfo& classType, std::string_view propertyName);

/// Without one, every member matches.
using MemberPredicate = std::function<bool(const MemberInfo&)>;
bool HasFieldOrProperty(const TypeInfo& targetType, std::string_view name, const MemberPredicate& isMatchField,
                        const MemberPredicate& isMatchProperty);
bool HasFieldOrProperty(Ref target, std::string_view name, const MemberPredicate& isMatchField,
                        const MemberPredicate& isMatchProperty);
/// Given a type, the member must be declared as exactly that.
bool HasFieldOrProperty(const TypeInfo& targetType, std::string_view name, const TypeInfo* type = nullptr);
bool HasFieldOrProperty(Ref target, std::string_view name, const TypeInfo* type = nullptr);

/// A field in place, or a copy of a property's value.
Boxed GetFieldOrProperty(Boxed target, std::string_view name, bool logErrorIfNotFound = true);
const TypeInfo* GetFieldOrPropertyType(const TypeInfo& targetType, std::string_view name,
                                       bool logErrorIfNotFound = true);
const TypeInfo* GetFieldOrPropertyType(Ref target, std::string_view name, bool logErrorIfNotFound = true);
/// Converts between arrays and lists; any other value of the wrong type throws.
void SetFieldOrProperty(Ref target, std::string_view name, Ref value, bool logErrorIfNotFound = true);

/// A list member that is given as `memberCurr` is refilled in place. In every other case `setMember` gets the new
/// value, of `memberType`. `onError` hears of a list that is assigned to something else.
void SetMember(const TypeInfo& memberType, Ref memberCurr, const std::function<void(Ref)>& setMember, Ref value,
               const std::function<void(std::string_view message)>& onError);

} // namespace BrellowEngine::Extensions
