/*
 * Sends a visitor along a path through the area or to one of its viewing points. Created copies
 * the positions of the path nodes once, and GetRandomPath lends out one of those lists.
 * OnCharacterEnter rolls for a viewing point and otherwise starts the walk.
 */
#include "game/park/areas/AreaWalkThrough.h"

#include "game/park/areas/items/AreaItemViewingPoints.h"
#include "game/park/visitors/Character.h"
#include "platform/base/Random.h"

namespace Velmor {
namespace {

constexpr float VIEWING_POINT_CHANCE = 0.5f;

} // namespace

void AreaWalkThrough::Describe(Type<AreaWalkThrough>& type)
{
    type.Base<Area>();
    type.Field("_pathRoots", &AreaWalkThrough::_pathRoots);
}

void AreaWalkThrough::Created()
{
    Area::Created();
    for (const Handle<SceneObject>& root : _pathRoots) {
        if (!root)
            continue;
        std::vector<Vec3>& nodes = _pathNodes.emplace_back();
        for (const Handle<SceneObject>& node : root->Children())
            nodes.push_back(node->Position());
    }
}

std::span<const Vec3> AreaWalkThrough::GetRandomPath() const
{
    if (_pathNodes.empty())
        return {};
    return Random::Pick(_pathNodes);
}

void AreaWalkThrough::OnCharacterEnter(Handle<Character> visitor)
{
    if (!visitor)
        return;
    visitor->_pArea(this);
    if (!_pIsUnlocked())
        return OnCharacterEnterFail(visitor);

    for (const Handle<AreaItemBase>& item : _pAreaItems()) {
        const auto viewingPoints = item.As<AreaItemViewingPoints>();
        if (!viewingPoints || !viewingPoints->_pIsUnlocked())
            continue;
        // A failed roll ends the search, while a full item passes on to the next one with a new
        // roll. If the first of two items is full, the second is taken with a chance of 0.5 * 0.5
        // = 0.25.
        if (Random::Value() >= VIEWING_POINT_CHANCE)
            break;
        if (viewingPoints->HasFreeStandingPoint())
            return viewingPoints->OnCharacterEnter(visitor);
    }
    visitor->StartBehaviour(EBehaviour::WALK_THROUGH);
}

void AreaWalkThrough::OnCharacterExit(Handle<Character> visitor, bool useExitPoint)
{
    // The exit point lies at the far end of the tank, which a visitor at a viewing point never entered.
    if (visitor)
        Area::OnCharacterExit(visitor,
                              useExitPoint && visitor->_pCurrentBehaviour() != EBehaviour::STAND_VIEWING_POINT);
}

} // namespace Velmor
