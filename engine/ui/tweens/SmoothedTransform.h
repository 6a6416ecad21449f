#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Follows another object's position and rotation, each axis with a smoothing of its own.
class SmoothedTransform : public Component {
public:
    enum class EUpdateType { UPDATE, FIXED_UPDATE, LATE_UPDATE, MANUAL };
    enum class ESmoothingType { IGNORE, NO_SMOOTH, EXP, LAMBDA };

    struct SmoothingSpec {
        static void Describe(Type<SmoothingSpec>& type);

        float Approach(float current, float target, float dt) const;
        /// The short way round.
        float ApproachAngle(float current, float target, float dt) const;

        ESmoothingType _type = ESmoothingType::IGNORE;
        /// For `EXP` the share of the gap closed in each step; for `LAMBDA` the gap's half-life in seconds.
        float _param = 0;
    };

    static void Describe(Type<SmoothedTransform>& type);

    void SetTarget(Handle<SceneObject> newTarget) { _targetTransform = newTarget; }

private:
    void Tick() override { Follow(EUpdateType::UPDATE, Clock::DeltaTime()); }
    void FixedTick() override { Follow(EUpdateType::FIXED_UPDATE, Clock::FixedDeltaTime()); }
    void LateTick() override { Follow(EUpdateType::LATE_UPDATE, Clock::DeltaTime()); }
    void Follow(EUpdateType moment, float dt);

    Handle<SceneObject> _targetTransform;
    EUpdateType _updateType = EUpdateType::UPDATE;
    SmoothingSpec _smoothingSpecPosX, _smoothingSpecPosY, _smoothingSpecPosZ;
    SmoothingSpec _smoothingSpecRotX, _smoothingSpecRotY, _smoothingSpecRotZ;
};

} // namespace BrellowEngine
