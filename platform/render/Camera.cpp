/*
 * Keeps the list of enabled cameras and converts between world, viewport and screen. HalfSizeAt
 * gives the extent of the view at a depth, on which the point and ray conversions rest; screen
 * points are viewport points scaled by PixelSize. ViewProjection joins the two matrices and
 * remembers the result.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Platform {

namespace {

std::vector<Handle<Camera>> enabledCameras;

}

void Camera::Describe(Type<Camera>& type)
{
    type.Field("main", &Camera::isMain);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("order", &Camera::order);
    type.Field("clears", &Camera::clears);
    type.Field("background", &Camera::background);
    type.Field("target", &Camera::target);
}

Handle<Camera> Camera::Main()
{
    // The list is in the order of enabling, so among several matches the one enabled earliest
    // wins.
    const auto found = std::ranges::find_if(
        enabledCameras, [](Handle<Camera> camera) { return camera->isMain || camera->Owner().Tag() == "MainCamera"; });
    return found == enabledCameras.end() ? nullptr : *found;
}

std::vector<Handle<Camera>> Camera::All()
{
    std::vector<Handle<Camera>> cameras;
    All(cameras);
    return cameras;
}

void Camera::All(std::vector<Handle<Camera>>& cameras)
{
    cameras.assign(enabledCameras.begin(), enabledCameras.end());
    // A stable insertion sort, which needs no room of its own: there are only a few cameras.
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j]->order < cameras[j - 1]->order; --j)
            std::swap(cameras[j], cameras[j - 1]);
}

void Camera::Enabled()
{
    enabledCameras.push_back(this);
}

void Camera::Disabled()
{
    // Main and All use the entries without checking them, so a camera has to leave the list before
    // it is gone.
    std::erase(enabledCameras, Handle(this));
}

Vec2 Camera::PixelSize() const
{
    return target ? Vec2(target->Size()) : Screen::Size();
}

float Camera::Aspect() const
{
    return PixelSize().x / PixelSize().y;
}

Mat4 Camera::ViewMatrix() const
{
    // The inverse of the object's pose: the conjugate undoes the rotation. Scale is left out, so
    // scaling the object does not alter the view.
    const Quat turn = glm::conjugate(Owner().Rotation());
    return Math::Compose(turn * -Owner().Position(), turn, Math::One);
}

Mat4 Camera::ProjectionMatrix() const
{
    const Vec2 half = HalfSizeAt(nearClip);
    // Left-handed, with depth from -1 to 1; Frustum takes its near plane from that range, so the
    // two must change together.
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(fieldOfView * Math::DegToRad, Aspect(), nearClip, farClip);
}

Mat4 Camera::ViewProjection() const
{
    // Whatever the matrices depend on has to be part of Setting, or a change to it would leave the
    // old result in use.
    const Setting now{Owner().PoseVersion(), PixelSize(), fieldOfView, orthographicSize, nearClip, farClip,
                      orthographic};
    if (std::exchange(_setting, now) != now)
        _viewProjection = ProjectionMatrix() * ViewMatrix();
    return _viewProjection;
}

Vec2 Camera::HalfSizeAt(float distance) const
{
    // At 60 degrees and a distance of 10, half the height is tan(30°) * 10, about 5.77. An
    // orthographic view ignores the distance.
    return Vec2(Aspect(), 1) *
           (orthographic ? orthographicSize : std::tan(fieldOfView * Math::DegToRad / 2) * distance);
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    const Vec3 local = Owner().ToLocalDirection(point - Owner().Position());
    const Vec2 half = HalfSizeAt(local.z);
    // In a perspective view the size is zero in the camera's own plane, where dividing would fail.
    // Behind the camera it is negative and mirrors the point, so callers should look at z.
    return {half.y == 0 ? Vec2(0) : Vec2(local) / half / 2.f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const
{
    return Owner().Position() + Owner().ToWorldDirection({(Vec2(point) * 2.f - 1.f) * HalfSizeAt(point.z), point.z});
}

Vec3 Camera::ScreenToWorld(Vec3 point) const
{
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportRay(Vec2 point) const
{
    // Orthographic rays are parallel; the others lean by their offset at distance 1.
    const Vec2 slope = orthographic ? Vec2(0) : (point * 2.f - 1.f) * HalfSizeAt(1);
    return {ViewportToWorld({point, nearClip}), Owner().ToWorldDirection(glm::normalize(Vec3(slope, 1)))};
}

} // namespace Platform
