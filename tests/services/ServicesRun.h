/*
 * Builds the world shared by the service tests: the constructor registers the engine and service
 * types and runs the load hooks, so a test can load scenes at once. A test then starts a job,
 * presses on-screen buttons if it needs to, and reads back the recorded service calls as text.
 */
#pragma once

#include "engine/boot/BootTypes.h"
#include "engine/lifecycle/LifecycleTypes.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/EngineUiTypes.h"
#include "platform/device/Journal.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Gui.h"
#include "services/ServiceTypes.h"
#include "tests/support/World.h"

using namespace BrellowEngine;

/// A world with the engine and the services, but no game.
class ServicesRun : public World {
public:
    template <class... Folder>
    explicit ServicesRun(const Folder&... dataFolder) : World(dataFolder...)
    {
        RegisterLifecycleTypes();
        RegisterBootTypes();
        RegisterEngineUiTypes();
        RegisterServiceTypes();
        SaveDataFacade::InitOnLoad();
        RunLifecycleLoadHooks();
    }

    /// Loads one object, and runs it as a start-up job.
    void StartJob(const std::string& object)
    {
        // The text lands inside the brackets of a children list, so it must be written in flow
        // style.
        LoadScene("- {name: StartUp, InitialisationFacade: , children: [" + object + "]}");
        Step(8);
    }

    void PressGuiButton(const std::string& text)
    {
        Step();
        // Steps first so that the buttons are those now shown. If none has this text, the
        // assertion fails the test but leaves only this method, and the caller goes on.
        const auto button = std::ranges::find(Gui::ShownButtons(), text, &Gui::ShownButton::text);
        ASSERT_NE(button, Gui::ShownButtons().end()) << text;
        InputFeed::Tap(button->point);
        Step(4);
    }

    /// The arguments of each such call, as JSON.
    static std::vector<std::string> Calls(std::string_view service, std::string_view call)
    {
        std::vector<std::string> calls;
        for (const Journal::Entry& entry : Journal::Entries(service, call))
            calls.push_back(entry.arguments.Dump());
        return calls;
    }
};

// GoogleTest makes a new fixture object for each test, so each starts with its own world.
class ServicesTest : public testing::Test, public ServicesRun {};
