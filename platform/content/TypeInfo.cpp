/*
 * Stores type descriptions and answers lookups in them. `NewType` makes the entries that `TypeOf`
 * fills, and `Add` puts a type under the name by which `Find` gets it. Lookups of members and
 * methods climb the `base` chain by recursion, so inherited names are found only where a
 * description has set its base.
 */
#include "platform/base/TypeName.h"
#include "platform/content/Type.h"

#include <deque>
#include <map>

namespace Platform {
namespace {

std::map<std::string, const TypeInfo*, std::less<>>& NamedTypes()
{
    static auto& types = *new std::map<std::string, const TypeInfo*, std::less<>>;
    return types;
}

} // namespace

TypeInfo& TypeDetail::NewType(const std::type_info& id, size_t size)
{
    // A deque does not move its elements when it grows at the end, so the references handed out
    // stay valid. It is never deleted, so they hold during shutdown too.
    static auto& all = *new std::deque<TypeInfo>;
    return all.emplace_back(TypeInfo{.id = &id, .name = TypeName(id), .size = size});
}

void Types::Add(const TypeInfo& type)
{
    // `emplace` keeps an earlier entry, so adding the same type twice passes and only a different
    // type under that name throws.
    if (NamedTypes().emplace(type.name, &type).first->second != &type)
        throw std::logic_error("Two types are registered as " + type.name);
}

const TypeInfo* Types::Find(std::string_view name)
{
    const auto found = NamedTypes().find(name);
    return found != NamedTypes().end() ? found->second : nullptr;
}

bool TypeInfo::Is(const TypeInfo& other) const
{
    return this == &other || (base && base->Is(other));
}

const MemberInfo* TypeInfo::FindMember(std::string_view memberName) const
{
    if (const MemberInfo* inherited = base ? base->FindMember(memberName) : nullptr)
        return inherited;
    const auto found = std::ranges::find(members, memberName, &MemberInfo::name);
    return found != members.end() ? &*found : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const
{
    const auto found = std::ranges::find(methods, methodName, &MethodInfo::name);
    if (found != methods.end())
        return &*found;
    return base ? base->FindMethod(methodName) : nullptr;
}

std::vector<const MemberInfo*> TypeInfo::AllMembers() const
{
    std::vector<const MemberInfo*> all = base ? base->AllMembers() : std::vector<const MemberInfo*>{};
    for (const MemberInfo& member : members)
        all.push_back(&member);
    return all;
}

} // namespace Platform
