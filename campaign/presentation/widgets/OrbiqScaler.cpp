/*
 * Eases the local scale from a start to a target. Setting a target moves nothing by itself once a
 * run is over; `StartScale` takes the present scale as the start and rewinds the progress, and
 * each tick then carries it on until it reaches 1.
 */
#include "campaign/presentation/widgets/OrbiqScaler.h"

namespace VantrixOrbiqSDK {

void OrbiqScaler::Describe(Type<OrbiqScaler>& type)
{
    type.Field("_scaleCurveX", &OrbiqScaler::_scaleCurveX);
    type.Field("_scaleCurveY", &OrbiqScaler::_scaleCurveY);
    type.Field("_scaleCurveZ", &OrbiqScaler::_scaleCurveZ);
    type.Field("_scaleRate", &OrbiqScaler::_scaleRate);
    type.Method("SetTargetScale", &OrbiqScaler::SetTargetScale);
    type.Method("SetTargetScaleX", &OrbiqScaler::SetTargetScaleX);
    type.Method("SetTargetScaleY", &OrbiqScaler::SetTargetScaleY);
    type.Method("SetTargetScaleZ", &OrbiqScaler::SetTargetScaleZ);
    type.Method("StartScale", &OrbiqScaler::StartScale);
}

void OrbiqScaler::Created()
{
    _startScale = _targetScale = Owner().LocalScale();
}

void OrbiqScaler::StartScale()
{
    _startScale = Owner().LocalScale();
    _progress = 0;
}

void OrbiqScaler::Tick()
{
    if (_progress >= 1)
        return;
    // At the default rate of 5, a frame of 0.05 seconds adds 0.25, so a run lasts 0.2 seconds. The
    // clamp makes the last step evaluate the curves at exactly 1.
    _progress = Math::Clamp01(_progress + _scaleRate * Clock::DeltaTime());
    const Vec3 share(_scaleCurveX.Evaluate(_progress), _scaleCurveY.Evaluate(_progress),
                     _scaleCurveZ.Evaluate(_progress));
    Owner().SetLocalScale(_startScale + (_targetScale - _startScale) * share);
}

} // namespace VantrixOrbiqSDK
