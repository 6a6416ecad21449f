#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// Turns its object about its own up direction.
class RotateY : public Component {
public:
    static void Describe(Type<RotateY>& type);

private:
    void Tick() override;

    /// Degrees a second.
    float _speed = 1;
};

/// Has the main camera render a depth texture.
class RenderDepth : public Component {
public:
    static void Describe(Type<RenderDepth>& type);

    void SetCameraDepth();

private:
    void Created() override { SetCameraDepth(); }
};

class MakeAudioListenerFollowThisOnAwake : public Component {
    void Created() override;
};

} // namespace Velmor
