/*
 * Builds one culling group from the static members found in the scene and passes its visibility
 * changes back to them by index. Sphere i belongs to `_staticMembers[i]`, so that list must keep
 * its order while the group lives.
 */
#include "game/park/camera/CullingGroupManager.h"

#include "platform/scene/Scenes.h"

namespace Velmor {

void CullingGroupManager::startInitialising()
{
    _currentState = InitialisationState::INITIALISING;
    _staticMembers = Scenes::FindComponents<IStaticMember>();
    std::erase_if(_dynamicMembers, [](const Handle<IDynamicMember>& member) { return !member; });

    std::vector<CullingGroup::Sphere> spheres;
    for (const Handle<IStaticMember>& member : _staticMembers) {
        spheres.push_back({member->_pCullingPosition(), member->_pCullingRadius()});
        // Starts hidden, until the group reports the member visible.
        member->OnInvisible();
    }
    _group.emplace(Camera::Main(), std::move(spheres), &OnStateChanged);
    _currentState = InitialisationState::FINISHED;
}

void CullingGroupManager::Destroyed()
{
    InitialisationObject::Destroyed();
    _group.reset();
}

void CullingGroupManager::OnStateChanged(int index, bool isVisible)
{
    if (const Handle<IStaticMember> member = _staticMembers.at(index))
        isVisible ? member->OnVisible() : member->OnInvisible();
}

} // namespace Velmor
