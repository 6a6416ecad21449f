/*
 * Moves a progress value on with time at each tick and colours the image from the gradient at that
 * point.
 */
#include "campaign/presentation/widgets/OrbiqColorOverTime.h"

#include "platform/ui/Image.h"

namespace VantrixOrbiqSDK {

void OrbiqColorOverTime::Describe(Type<OrbiqColorOverTime>& type)
{
    type.Field("_colorChangeRate", &OrbiqColorOverTime::_colorChangeRate);
    type.Field("_colorGradient", &OrbiqColorOverTime::_colorGradient);
    type.Field("_resetProgressOnEnable", &OrbiqColorOverTime::_resetProgressOnEnable);
}

void OrbiqColorOverTime::Created()
{
    _image = GetComponent<Image>();
}

void OrbiqColorOverTime::Enabled()
{
    if (_resetProgressOnEnable)
        _progress = 0;
    // Applied at once, so the image does not keep an old colour until the next tick.
    ApplyProgress();
}

void OrbiqColorOverTime::Tick()
{
    UpdateProgress();
    ApplyProgress();
}

void OrbiqColorOverTime::UpdateProgress()
{
    // Wraps at 2, the length of a trip there and back: 1.9 plus 0.2 becomes 0.1.
    _progress = std::fmod(_progress + _colorChangeRate * Clock::DeltaTime(), 2.f);
}

void OrbiqColorOverTime::ApplyProgress()
{
    // PingPong folds the way back, so a progress of 1.5 reads the gradient at 0.5.
    _image->SetColor(_colorGradient.Evaluate(Math::PingPong(_progress, 1)));
}

} // namespace VantrixOrbiqSDK
