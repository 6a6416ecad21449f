#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// Shakes when a dolphin passes through it.
class Hoop : public Component {
public:
    static void Describe(Type<Hoop>& type);

private:
    void Created() override { _originalRotation = Owner().LocalRotation(); }
    void Tick() override;

    Handle<SceneObject> _holeCenter;
    Quat _originalRotation;
};

} // namespace Velmor
