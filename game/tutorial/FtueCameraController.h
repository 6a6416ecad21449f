#pragma once

#include "game/park/hub/ParkSingleton.h"

namespace Platform {
class VirtualCamera;
}

namespace Velmor {

/// The tutorial's own views of a park, and its way of bringing an area into the player's view.
class FtueCameraController : public ParkSingleton<FtueCameraController> {
public:
    enum class ECamera { INITIAL };

    struct FtueCamera {
        static void Describe(Type<FtueCamera>& type);

        ECamera _camera = ECamera::INITIAL;
        Handle<VirtualCamera> _virtualCam;
    };

    static void Describe(Type<FtueCameraController>& type);

    void SetCamera(ECamera camera, Handle<SceneObject> lookatTarget);
    /// Does nothing for an area without a stored camera position.
    void MoveCameraTracker(std::string_view areaId);

private:
    std::vector<FtueCamera> _cameras;
};

} // namespace Velmor
