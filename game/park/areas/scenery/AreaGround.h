#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// The paving of an area. It leaves its parent, so that it stays on the land when the area jumps.
class AreaGround : public Component {
    void Started() override { Owner().SetParent({}); }
};

} // namespace Velmor
