/*
 * Gives tests a world with the boot and UI components registered, and ways to find or tap a box by
 * name and press keys.
 */
#pragma once

#include "engine/boot/BootTypes.h"
#include "engine/core/Prelude.h"
#include "engine/ui/EngineUiTypes.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Box.h"
#include "tests/support/World.h"

/// A world that knows the UI's components, and can tap them.
class UiWorld : public World {
public:
    UiWorld() { Register(); }
    explicit UiWorld(const std::filesystem::path& dataFolder) : World(dataFolder) { Register(); }

    // Inactive objects count too, the first match wins, and without one the handle is empty.
    template <class T>
    static Platform::Handle<T> Named(std::string_view name)
    {
        for (const auto& found : Platform::Scenes::FindComponents<T>(Platform::EInactive::INCLUDE)) {
            if (found->Name() == name)
                return found;
        }
        return {};
    }

    void Tap(std::string_view name)
    {
        // The frame before brings the layout up to date, so the centre is right; the two after let
        // the tap take effect.
        Step();
        Platform::InputFeed::Tap(Named<Platform::Box>(name)->ScreenRect().Center());
        Step(2);
    }

    void Press(Platform::Key key)
    {
        Platform::InputFeed::KeyDown(key);
        Platform::InputFeed::KeyUp(key);
        Step(2);
    }

private:
    static void Register()
    {
        BrellowEngine::RegisterBootTypes();
        BrellowEngine::RegisterEngineUiTypes();
    }
};

class UiTest : public testing::Test, public UiWorld {};
