#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"

namespace Preview {

using namespace Platform;

struct Viewpoint {
    /// Degrees. At a yaw of 0 the camera looks along +z.
    float yaw = 0;
    float pitch = 45;
    float fieldOfView = 30;
    /// Whatever is not given is chosen so that all of the subject shows.
    std::optional<Vec3> target;
    std::optional<float> distance;
};

/// Puts the visible side of a template on stage: its models, meshes and light, and nothing that would run.
/// With `showAll` inactive objects appear too.
Handle<SceneObject> StageTemplate(std::string_view path, bool showAll);
Handle<SceneObject> StageScene(std::string_view name, bool showAll);

/// The box around everything under the object, apart from a sea that reaches the horizon.
Bounds BoundsOf(const SceneObject& subject);

Handle<Camera> AimCamera(const Viewpoint& viewpoint, const Bounds& subject);

/// A floor of one-unit squares under the subject.
Handle<SceneObject> AddFloor(const Bounds& subject);

} // namespace Preview
