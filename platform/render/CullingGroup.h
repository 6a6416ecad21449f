#pragma once

#include "platform/base/Callback.h"
#include "platform/render/Camera.h"

namespace Platform {

/// Tells its holder when spheres come into and leave a camera's view. It is checked once a frame for as long as it
/// exists, also when nothing is drawn. Every sphere starts out of view.
class CullingGroup : public Tracked {
public:
    struct Sphere {
        Vec3 center;
        float radius = 0;
    };

    /// `onChanged` gets a sphere's index and whether it is now in view.
    CullingGroup(Handle<Camera> camera, std::vector<Sphere> spheres, Callback<int, bool> onChanged);
    CullingGroup(const CullingGroup&) = delete;

    bool IsVisible(int index) const { return _isVisible.at(index); }

    static void UpdateAll();

private:
    void Update();

    Handle<Camera> _camera;
    std::vector<Sphere> _spheres;
    std::vector<bool> _isVisible;
    Callback<int, bool> _onChanged;
    std::optional<Mat4> _lastView;
};

} // namespace Platform
