#pragma once

#include "app/Options.h"
#include "platform/base/Json.h"
#include "platform/scene/Scenes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/playtest/Player.h"

#include <gmock/gmock.h>

/// How a test's game begins.
struct GameSetup {
    /// The wall clock at the first start.
    static inline const Platform::DateTime FIRST_START{2030, 1, 7, 9, 0, 0};

    /// Without a data folder it gets an empty one.
    Velmor::Options options;
    /// How long after the usual start the wall clock stands: give a restart a later one.
    double laterSeconds = 0;
    uint64_t seed = 1;
    double frameSeconds = 1.0 / 30;
};

/// The whole game with the real content, booted up to its first frame and played by touch. One to a process.
class Game : public Velmor::Playtest::Player {
public:
    explicit Game(GameSetup setup = {});
    /// Quits as closing the window does.
    ~Game();

    /// Runs playtest commands, one a line.
    void Run(std::string_view script);
    /// The playtest's state line.
    Platform::Json State() const;
    bool Shows(std::string_view text) const;
    bool CanTap(std::string_view target) const;
    /// Waits until a touch would reach the target, and taps it.
    void TapWhenReady(std::string_view target, double limitSeconds = 30);

    /// The first component of that class, active or not.
    template <class T>
    Platform::Handle<T> Find()
    {
        return Platform::Scenes::FindComponent<T>(Platform::EInactive::INCLUDE);
    }

    LogCapture log;

private:
    std::optional<TemporaryFolder> _temporaryFolder;
};
