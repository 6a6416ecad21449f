#pragma once

#include "platform/animation/Ease.h"
#include "platform/animation/VirtualCamera.h"
#include "platform/base/Curve.h"

namespace Platform {

class Camera;

/// How the view goes from one virtual camera to the next. No seconds is a cut.
struct ViewBlend {
    static void Describe(Type<ViewBlend>& type);
    static ViewBlend Cut() { return {.seconds = 0}; }

    EEase ease = EEase::IN_OUT_SINE;
    float seconds = 1;
    /// From 0 to 1 over 0 to 1, in place of the ease.
    std::optional<Curve> curve;
};

/// Sits beside the main camera, and moves it to show the live virtual camera. It cuts to the first one.
class CameraDirector : public Component {
public:
    static void Describe(Type<CameraDirector>& type);

    Handle<VirtualCamera> LiveCamera() const { return VirtualCamera::Live(); }

    /// The blend under way, or null. It starts in the camera step after the live camera changed, and may be shortened.
    ViewBlend* ActiveBlend() { return _activeBlend ? &*_activeBlend : nullptr; }

    /// Asked as each blend starts, for the blend to use.
    inline static ViewBlend (*BlendOverride)(Handle<VirtualCamera> from, Handle<VirtualCamera> to,
                                             const ViewBlend& usual, Handle<CameraDirector> director) = nullptr;

    /// The frame's step.
    static void AdvanceAll();

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 60;
    };

    void Created() override;
    void Enabled() override;
    void Disabled() override;

    void Advance();
    void SwitchTo(Handle<VirtualCamera> camera);
    View Blended(const View& target);

    ViewBlend _blend;

    Handle<Camera> _camera;
    float _ownFieldOfView = 60;
    Handle<VirtualCamera> _shown;
    /// As last shown, without the shake.
    std::optional<View> _view;
    View _blendStart;
    std::optional<ViewBlend> _activeBlend;
    float _blendTime = 0;
    RosterPlace _place;
};

} // namespace Platform
