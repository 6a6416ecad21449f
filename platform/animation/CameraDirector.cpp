/*
 * Moves the main camera to follow whichever virtual camera is live. Each step notices a change of
 * live camera, advances that camera, blends towards its view and writes the result to the owner.
 * The blended view is kept from step to step, so that a change halfway through a blend goes on
 * from what was on show.
 */
#include "platform/animation/CameraDirector.h"

#include "platform/base/Clock.h"
#include "platform/render/Camera.h"

namespace Platform {
namespace {

Roster<CameraDirector*> directors;

} // namespace

void ViewBlend::Describe(Type<ViewBlend>& type)
{
    type.Field("seconds", &ViewBlend::seconds);
    type.Field("ease", &ViewBlend::ease);
    type.Field("curve", &ViewBlend::curve);
}

void CameraDirector::Describe(Type<CameraDirector>& type)
{
    type.Field("blend", &CameraDirector::_blend);
}

void CameraDirector::Created()
{
    _camera = GetComponent<Camera>();
    // Kept for virtual cameras without a field of view of their own, as Advance overwrites the
    // camera's.
    if (_camera)
        _ownFieldOfView = _camera->fieldOfView;
}

void CameraDirector::Enabled()
{
    directors.Add(_place, this);
}

void CameraDirector::Disabled()
{
    directors.Remove(_place);
}

void CameraDirector::AdvanceAll()
{
    for (CameraDirector* director : directors)
        director->Advance();
}

void CameraDirector::Advance()
{
    const Handle<VirtualCamera> live = LiveCamera();
    if (!live) {
        _activeBlend.reset();
        return;
    }
    // Comes before the camera advances, so that it has forgotten its earlier state by then.
    if (live != _shown)
        SwitchTo(live);

    live->Advance(Clock::DeltaTime());
    _view = Blended({live->Owner().Position(), live->Owner().Rotation(), live->fieldOfView.value_or(_ownFieldOfView)});

    // The shake turns a copy. Were it stored in `_view`, the next blend would start from a shaken
    // pose.
    Quat rotation = _view->rotation;
    if (const Handle<CameraShake> shake = live->GetComponent<CameraShake>(); shake && shake->amplitude != 0)
        rotation *= shake->TurnAt(Clock::UnscaledTime());
    Owner().SetPositionAndRotation(_view->position, rotation);
    if (_camera)
        _camera->fieldOfView = _view->fieldOfView;
}

void CameraDirector::SwitchTo(Handle<VirtualCamera> camera)
{
    const Handle<VirtualCamera> previous = std::exchange(_shown, camera);
    camera->ForgetPreviousState();
    // Nothing has been shown yet, so there is nothing to blend from and the first camera is cut
    // to.
    if (!_view)
        return;
    _blendStart = *_view;
    _blendTime = 0;
    _activeBlend = BlendOverride ? BlendOverride(previous, camera, _blend, this) : _blend;
}

CameraDirector::View CameraDirector::Blended(const View& target)
{
    _blendTime += Clock::DeltaTime();
    // Also catches a blend of 0 seconds, which keeps the division below from dividing by zero. The
    // length is read anew each step, so shortening it takes effect at once.
    if (!_activeBlend || _blendTime >= _activeBlend->seconds) {
        _activeBlend.reset();
        return target;
    }
    const float progress = _blendTime / _activeBlend->seconds;
    // For example, 0.5 seconds into a blend of 2 is a progress of 0.25, which IN_OUT_SINE turns
    // into a share of about 0.146. A field of view going from 60 to 40 is then about 57.1.
    const float share =
        _activeBlend->curve ? _activeBlend->curve->Evaluate(progress) : Eased(_activeBlend->ease, progress);

    // Turning as a tripod does keeps the horizon level on the way.
    const Vec3 from = Math::ToEuler(_blendStart.rotation), to = Math::ToEuler(target.rotation);
    return {Math::Lerp(_blendStart.position, target.position, share),
            Math::Euler(Math::LerpAngle(from.x, to.x, share), Math::LerpAngle(from.y, to.y, share),
                        Math::LerpAngle(from.z, to.z, share)),
            Math::Lerp(_blendStart.fieldOfView, target.fieldOfView, share)};
}

} // namespace Platform
