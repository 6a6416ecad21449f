#pragma once

#include "game/park/creatures/CreatureBase.h"
#include "game/park/creatures/DolphinPath.h"

namespace Platform {
class Animator;
}

namespace Velmor {

/// The star of the show. It is its parent object that swims, while the dolphin's own object only spins.
class Dolphin : public CreatureBase {
public:
    static void Describe(Type<Dolphin>& type);

    static const std::vector<Handle<SceneObject>>& _pAllDolphinTransforms() { return _allDolphinTransforms; }

    void Spawn(Handle<Area> area, bool overrideCamera, Callback<> onComplete) override;

    /// Swims laps until it is told to stop; it then finishes its leap, and goes back to its place.
    void BeginMove(Handle<DolphinPath> dolphinPath, float startDelay);
    void StopPerforming() { _isPerforming = false; }
    /// Without a path, it stays in its place.
    void PerformBasicDisplay() {}
    bool _pIsPerforming() const { return _isPerforming; }

    void ModifySpeed(float speed);
    /// In degrees a second. Ignored during another spin.
    void Spin(int numSpins, float speed);
    void PlaySplashPfx();

private:
    void Created() override;
    void Destroyed() override;

    Routine Perform(float startDelay);
    Routine SwimTo(Vec3 point, float speed, float acceleration);
    Routine SwimLaps();
    Routine SpinRoutine(int numSpins, float speed);
    void CheckMarks(float distance);

    inline static std::vector<Handle<SceneObject>> _allDolphinTransforms;

    float _baseMoveSpeed = 12;

    Handle<DolphinPath> _dolphinPath;
    Handle<SceneObject> _parent;
    Handle<Animator> _animator;
    Vec3 _restPosition;
    Quat _restRotation;
    Routine _performance;
    Routine _spinCorountine;
    bool _isPerforming = false;
    double _nextSplashTime = 0;
};

} // namespace Velmor
