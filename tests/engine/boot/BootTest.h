#pragma once

#include "engine/boot/BootTypes.h"
#include "engine/boot/InitialisationFacade.h"
#include "engine/lifecycle/LifecycleTypes.h"
#include "tests/support/World.h"

/// A world that knows the start-up components.
class BootWorld : public World {
public:
    template <class... Folder>
    explicit BootWorld(const Folder&... dataFolder) : World(dataFolder...)
    {
        BrellowEngine::RegisterLifecycleTypes();
        BrellowEngine::RegisterBootTypes();
    }

    /// Steps until every start-up job has finished, and answers whether they did.
    bool FinishJobs(double limitSeconds = 30)
    {
        return StepUntil([] { return BrellowEngine::InitialisationFacade::_pInstance()->_pHasFinished(); },
                         limitSeconds);
    }
};

class BootTest : public testing::Test, public BootWorld {};
