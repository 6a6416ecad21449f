#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Switches its object off as soon as that comes to life.
class ObjectDisabler : public Component {
    void Created() override { Owner().SetActive(false); }
};

} // namespace BrellowEngine
