/*
 * Checks spheres against a camera's view and reports those whose visibility has changed. Groups
 * list themselves when constructed, and UpdateAll visits them.
 */
#include "platform/render/CullingGroup.h"

#include "platform/base/KeptCopy.h"

namespace Platform {

namespace {

std::vector<Handle<CullingGroup>> groups;

}

CullingGroup::CullingGroup(Handle<Camera> camera, std::vector<Sphere> spheres, Callback<int, bool> onChanged)
    : _camera(camera), _spheres(std::move(spheres)), _isVisible(_spheres.size()), _onChanged(std::move(onChanged))
{
    groups.push_back(this);
}

void CullingGroup::UpdateAll()
{
    // Freed groups leave null handles behind, which are dropped here.
    std::erase(groups, nullptr);
    for (const Handle<CullingGroup>& group : KeptCopy<Handle<CullingGroup>>(groups)) {
        if (group)
            group->Update();
    }
}

void CullingGroup::Update()
{
    if (!_camera)
        return;
    const Mat4 view = _camera->ViewProjection();
    // The spheres stay as constructed, so an unchanged view cannot change any result.
    if (std::exchange(_lastView, view) == view)
        return;

    // The callback may free this group.
    const Handle<CullingGroup> self = this;
    // A copy, because the group's own callback would go with the group if the call frees it.
    const Callback<int, bool> onChanged = _onChanged;
    const Frustum frustum(view);
    for (int i = 0; self && i < std::ssize(_spheres); ++i) {
        const bool isVisible = frustum.Touches(_spheres[i].center, _spheres[i].radius);
        if (_isVisible[i] == isVisible)
            continue;
        _isVisible[i] = isVisible;
        Guarded([&] { onChanged(i, isVisible); });
    }
}

} // namespace Platform
