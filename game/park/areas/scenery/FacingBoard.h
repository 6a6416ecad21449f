#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// A board, such as the poster on a plot for sale, whose face looks along its -z, as the park's own view sees it. When
/// a camera looks across the park from another side, as the submarine's does, the board turns about the vertical to
/// the camera's heading, so that it never shows its edge or its back.
class FacingBoard : public Component {
private:
    void Tick() override;
};

} // namespace Velmor
