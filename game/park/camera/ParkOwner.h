#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// Holds the camera that shows the park's owner, which starts switched off.
class ParkOwner : public Component {
public:
    static void Describe(Type<ParkOwner>& type);

    static void ToggleActive(bool isActive);

private:
    void Created() override;

    inline static Handle<ParkOwner> _instance;

    Handle<SceneObject> _camera;
};

} // namespace Velmor
