#pragma once

#include "tools/preview/Studio.h"

namespace Preview {

/// One cell for each model, row by row, with its portrait in the corner. Prints each one's place, size and cost.
/// A path may name a folder. A model with a fault is reported and its cell stays empty; `faults` counts those.
Handle<Texture> DrawContactSheet(const std::vector<std::string>& paths, const Viewpoint& viewpoint, int& faults);

} // namespace Preview
