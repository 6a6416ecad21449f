#pragma once

#include "engine/lifecycle/LifecycleTypes.h"
#include "engine/lifecycle/time/InternetTime.h"
#include "engine/savedata/SaveDataFacade.h"
#include "tests/support/World.h"

/// A world with the load hooks run and a clock on device time, just before its first frame.
class AppRun : public World {
public:
    AppRun() { Boot(); }
    explicit AppRun(const std::filesystem::path& dataFolder) : World(dataFolder) { Boot(); }

private:
    void Boot()
    {
        BrellowEngine::RegisterLifecycleTypes();
        BrellowEngine::SaveDataFacade::InitOnLoad();
        BrellowEngine::RunLifecycleLoadHooks();
        LoadScene("- {name: Clock, InternetTime: {_initType: MANUAL, _useDeviceTime: true}}");
    }
};

class AppTest : public testing::Test, public AppRun {};
