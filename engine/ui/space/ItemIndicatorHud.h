#pragma once

#include "engine/core/Prelude.h"
#include "platform/render/Camera.h"
#include "platform/ui/Box.h"

namespace BrellowEngine {

/// Keeps a UI element over a point of the world.
class ItemIndicatorHud : public Component {
public:
    static void Describe(Type<ItemIndicatorHud>& type);

    void Initialise(Vec3 position);

private:
    void Created() override;
    void Enabled() override;
    void LateTick() override { Place(); }
    void Place();

    Handle<Box> _contentRect;
    Handle<Camera> _camera;
    Vec3 _worldPosition;
    Vec3 _originLocalPosition;
};

} // namespace BrellowEngine
