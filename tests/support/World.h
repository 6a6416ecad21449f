#pragma once

#include "platform/Prelude.h"
#include "platform/content/ContentPack.h"
#include "platform/content/Resources.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scenes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

/// A small world, stepped frame by frame on a virtual clock, with the real content pack and a data folder of its own.
/// Class-wide state is never reset, so there is one world in a process.
class World {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    /// With a temporary data folder and a store in memory, or with a folder whose store outlives this process.
    World();
    explicit World(const std::filesystem::path& dataFolder);
    /// Quits the application.
    ~World();

    void Step(int frames = 1);
    void Pass(double seconds);
    /// Steps until the condition holds, for at most that much game time, and answers whether it did. While a request is
    /// in flight, frames wait for real time.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    /// The application is paused, the wall clock moves, and the application resumes.
    void Away(double seconds);

    /// Loads a scene written in the test, additively. Its types must be registered: `Types::Register<Kiosk>()`.
    void LoadScene(std::string yaml);

    /// A component on a new object.
    template <class T>
    Platform::Handle<T> Add(std::string name = "Object")
    {
        return Platform::SceneObject::Create(std::move(name))->AddComponent<T>();
    }
    /// The first component of that class, active or not.
    template <class T>
    Platform::Handle<T> Find()
    {
        return Platform::Scenes::FindComponent<T>(Platform::EInactive::INCLUDE);
    }

    LogCapture log;

private:
    void Begin(const std::filesystem::path& dataFolder);

    std::optional<TemporaryFolder> _temporaryFolder;
    int _sceneCount = 0;
};

/// The usual fixture.
class WorldTest : public testing::Test, public World {};
