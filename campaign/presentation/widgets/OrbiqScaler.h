#pragma once

#include "campaign/client/Prelude.h"
#include "platform/base/Curve.h"

namespace VantrixOrbiqSDK {

/// Eases its object's scale to a target, along a curve for each axis.
class OrbiqScaler : public Component {
public:
    static void Describe(Type<OrbiqScaler>& type);

    inline static const Curve DefaultAnimationCurve = Curve::EaseInOut(0, 0, 1, 1);

    /// These only set the target.
    virtual void SetTargetScale(Vec3 targetScale) { _targetScale = targetScale; }
    virtual void SetTargetScaleX(float targetScaleX) { _targetScale.x = targetScaleX; }
    virtual void SetTargetScaleY(float targetScaleY) { _targetScale.y = targetScaleY; }
    virtual void SetTargetScaleZ(float targetScaleZ) { _targetScale.z = targetScaleZ; }
    /// From the present scale.
    virtual void StartScale();

protected:
    void Created() override;
    void Tick() override;

private:
    Curve _scaleCurveX = DefaultAnimationCurve;
    Curve _scaleCurveY = DefaultAnimationCurve;
    Curve _scaleCurveZ = DefaultAnimationCurve;
    /// Progress in a second.
    float _scaleRate = 5;
    Vec3 _startScale{1, 1, 1};
    Vec3 _targetScale{1, 1, 1};
    float _progress = 1;
};

} // namespace VantrixOrbiqSDK
