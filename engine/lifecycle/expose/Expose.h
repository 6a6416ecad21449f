#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Opens a member to generic code: `type.Field("_speed", &Ride::_speed).Mark(ExposeAttribute("Speed"))`.
/// A derived kind marks members for one purpose; a walk visits those of its kind and of kinds derived from it.
class ExposeAttribute : public Marker {
public:
    ExposeAttribute() = default;
    explicit ExposeAttribute(std::string displayNameOverride) : _displayNameOverride(std::move(displayNameOverride)) {}

    const std::string& _pDisplayNameOverride() const { return _displayNameOverride; }
    void _pDisplayNameOverride(std::string name) { _displayNameOverride = std::move(name); }

private:
    std::string _displayNameOverride;
};

namespace Expose {

/// A marker kind as a value, so that the walks need not be templates. It finds a member's marker of that kind.
using Kind = const ExposeAttribute* (*)(const MemberInfo&);

template <class ExposeAttributeT>
constexpr Kind KindOf =
    [](const MemberInfo& member) -> const ExposeAttribute* { return member.FindMarker<ExposeAttributeT>(); };

using MemberAction = std::function<void(const MemberInfo&)>;

/// Appends them, those of the topmost base first.
void GetExposedMemberInfos(Kind kind, const TypeInfo& classType, std::vector<const MemberInfo*>& memberInfosOut);
void ForEachExposedMember(Kind kind, Ref classInst, const MemberAction& exposedMemberAction);

template <class ExposeAttributeT>
void GetExposedMemberInfos(const TypeInfo& classType, std::vector<const MemberInfo*>& memberInfosOut)
{
    GetExposedMemberInfos(KindOf<ExposeAttributeT>, classType, memberInfosOut);
}

template <class ExposeAttributeT>
void ForEachExposedMember(Ref classInst, const MemberAction& exposedMemberAction)
{
    ForEachExposedMember(KindOf<ExposeAttributeT>, classInst, exposedMemberAction);
}

} // namespace Expose

} // namespace BrellowEngine
