#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// Turns its object about its own z axis.
class FerrisWheel_Rotation : public Component {
public:
    static void Describe(Type<FerrisWheel_Rotation>& type);

    /// Degrees a second.
    float speed = 0;

private:
    void Tick() override;
};

/// Keeps a seat hanging down while the wheel that it is a child of turns.
class FerrisWheel_SeatsPos : public Component {
    void LateTick() override;
};

} // namespace Velmor
