#pragma once

#include "engine/core/Prelude.h"
#include "platform/render/Camera.h"

namespace BrellowEngine {

class CameraUtils {
public:
    /// Where the ray through a point of the view (0 to 1 each way) meets the plane; false and zero when it does not.
    static bool ViewToWorldPositionOnPlane(Handle<Camera> camera, Vec2 viewPos, const Plane& worldPlane, Vec3& worldPos)
    {
        worldPos = Math::Zero;
        if (!camera)
            return false;
        const Ray ray = camera->ViewportRay(viewPos);
        const std::optional<float> distance = worldPlane.Raycast(ray);
        if (distance)
            worldPos = ray.PointAt(*distance);
        return distance.has_value();
    }
};

} // namespace BrellowEngine
