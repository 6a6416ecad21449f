#pragma once

#include "game/Prelude.h"

namespace Platform {
class BoxCollider;
}

namespace Velmor {

/// A box of water around its object, in which fish swim.
class RoamArea : public Component {
public:
    static void Describe(Type<RoamArea>& type);

    Vec3 GetRandomTargetPosition() const;
    /// Its faces are outside.
    bool IsWithinLimits(Vec3 position) const;

private:
    Vec3 _size;
};

/// The way from one roam area to another. Its object's children are the nodes.
class RoamConnection : public Component {
public:
    static void Describe(Type<RoamConnection>& type);

    Handle<RoamArea> _pFromRoamArea() const { return _fromRoamArea; }
    Handle<RoamArea> _pToRoamArea() const { return _toRoamArea; }
    const std::vector<Handle<SceneObject>>& _pPathNodes() const { return _pathNodes; }

private:
    void Created() override { _pathNodes = Owner().Children(); }

    Handle<RoamArea> _fromRoamArea;
    Handle<RoamArea> _toRoamArea;
    std::vector<Handle<SceneObject>> _pathNodes;
};

/// A tank's network: the roam areas and connections at and below its object.
class RoamManager : public Component {
public:
    bool TryGetRandomRoamArea(Handle<RoamArea>& roamArea);
    /// A random one of those that start or end at the area. One that ends there is taken in reverse.
    bool TryGetConnection(Handle<RoamArea> currentArea, Handle<RoamConnection>& connection, bool& isReverseDirection);

private:
    void Created() override { EnsureInitialised(); }
    void EnsureInitialised();

    std::vector<Handle<RoamArea>> _roamAreas;
    std::vector<Handle<RoamConnection>> _roamConnections;
    bool _isInitialised = false;
};

/// The same questions as a roam area answers, for a box collider.
class FishSwimBounds : public Component {
public:
    static void Describe(Type<FishSwimBounds>& type);

    Vec3 GetRandomGoalPosition() const;
    bool IsWithinLimits(Vec3 position) const;

private:
    Handle<BoxCollider> _boxCollider;
};

} // namespace Velmor
