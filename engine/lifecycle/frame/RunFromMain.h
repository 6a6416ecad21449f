#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Marks the boot scene, so that code can tell when a run skipped it.
class RunFromMain : public Component {
public:
    static bool _pDidRunFromMain()
    {
        if (!_didRunFromMain)
            Log::Warning("[RunFromMain] Did not run from Main");
        return _didRunFromMain;
    }

private:
    void Created() override { _didRunFromMain = true; }

    inline static bool _didRunFromMain = false;
};

} // namespace BrellowEngine
