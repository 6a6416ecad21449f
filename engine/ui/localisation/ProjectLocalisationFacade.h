#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

class ProjectLocalisationFacade {
public:
    /// The key's text with `<blue>` and `<green>` turned into the colours of `UIData`; the key itself without one.
    static std::string GetLocalisedText(std::string_view node);
};

} // namespace BrellowEngine
