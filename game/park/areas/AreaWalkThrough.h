#pragma once

#include "game/park/areas/Area.h"

namespace Velmor {

/// A tank with paths through it. Visitors stroll along one, or now and then take a viewing point.
class AreaWalkThrough : public Area {
public:
    static void Describe(Type<AreaWalkThrough>& type);

    /// World positions, valid for as long as the area is; empty when it has no path.
    std::span<const Vec3> GetRandomPath() const;

    void OnCharacterEnter(Handle<Character> visitor) override;
    void OnCharacterExit(Handle<Character> visitor, bool useExitPoint) override;

private:
    void Created() override;

    /// The children of each are the nodes of a path.
    std::vector<Handle<SceneObject>> _pathRoots;
    std::vector<std::vector<Vec3>> _pathNodes;
};

} // namespace Velmor
