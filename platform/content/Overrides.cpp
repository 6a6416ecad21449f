/*
 * Takes assignments such as "Light.range=5", keeps them in order, and lays them on records later.
 * `Override` looks up the type and field and parses the value before it stores anything, so a
 * faulty assignment leaves no trace; `Apply` then picks the entries whose type fits the record.
 */
#include "platform/content/Overrides.h"

#include "platform/content/ContentNode.h"
#include "platform/content/Resources.h"

namespace Platform {
namespace {

struct FieldOverride {
    const TypeInfo* type;
    /// A map of the one field.
    ContentNode members;
};

std::vector<FieldOverride> overrides;
std::string assignments;

} // namespace

void Resources::Override(std::string_view assignment)
{
    const std::string place = fmt::format("--set {}", assignment);
    const size_t equals = assignment.find('='), dot = assignment.find('.');
    // Without a full stop, `dot` is npos, which is greater than `equals` and so fails too.
    if (equals == assignment.npos || dot > equals)
        throw ContentError(place + ": expected Type.field=VALUE");
    const std::string typeName(assignment.substr(0, dot)), field(assignment.substr(dot + 1, equals - dot - 1));
    const TypeInfo* type = Types::Find(typeName);
    if (!type)
        throw ContentError(fmt::format("{}: unknown type '{}'", place, typeName));
    const MemberInfo* member = type->FindMember(field);
    if (!member)
        throw ContentError(fmt::format("{}: {} has no field '{}'", place, typeName, field));

    const ContentNode value = ContentNode::Parse(assignment.substr(equals + 1), place);
    // References can be judged only where they are used.
    if (const Boxed trial(member->type()); trial.IsScalar())
        value.ReadInto(trial);
    overrides.push_back({type, value.WithEntries({{field, value}})});
    assignments.append(assignment).push_back('\n');
}

void Overrides::Apply(Ref record)
{
    // Goes in the order given, so the later of two assignments to one field wins.
    for (const FieldOverride& each : overrides)
        if (record.Type().Is(*each.type))
            ReadMembers(record, each.members);
}

std::string Overrides::Assignments()
{
    return assignments;
}

} // namespace Platform
