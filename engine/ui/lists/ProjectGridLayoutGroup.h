#pragma once

#include "engine/core/Prelude.h"
#include "platform/ui/Layouts.h"

namespace BrellowEngine {

/// A grid whose last, incomplete line is aligned on its own: centred under the full ones, say.
class ProjectGridLayoutGroup : public Grid {
    int AlignedCells(int cellsInLine, int /*cellsInFullLine*/) const override { return cellsInLine; }
};

} // namespace BrellowEngine
