#include "engine/lifecycle/expose/Expose.h"

#include "engine/core/reflection/ReflectionExtensions.h"

namespace BrellowEngine::Expose {

void GetExposedMemberInfos(Kind kind, const TypeInfo& classType, std::vector<const MemberInfo*>& memberInfosOut)
{
    for (const MemberInfo* member : classType.AllMembers()) {
        if (kind(*member))
            memberInfosOut.push_back(member);
    }
}

void ForEachExposedMember(Kind kind, Ref classInst, const MemberAction& exposedMemberAction)
{
    const Ref object = Extensions::HeldValue(classInst);
    if (!object || !exposedMemberAction)
        return;
    std::vector<const MemberInfo*> members;
    GetExposedMemberInfos(kind, object.Type(), members);
    for (const MemberInfo* member : members)
        exposedMemberAction(*member);
}

} // namespace BrellowEngine::Expose
