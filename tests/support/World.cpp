/*
 * Prepares the class-wide state for a test, then drives the frame loop in steps of a fixed length.
 * Both constructors go through `Begin`, and waiting is built on `StepUntil`. The destructor quits
 * the application, after which `Begin` refuses another world in the same process.
 */
#include "tests/support/World.h"

#include "platform/PlatformTypes.h"
#include "platform/base/Files.h"
#include "platform/base/Random.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/FrameLoop.h"
#include "platform/storage/Store.h"

using namespace Platform;

World::World() : _temporaryFolder(std::in_place)
{
    Begin(_temporaryFolder->Path());
}

World::World(const std::filesystem::path& dataFolder)
{
    Begin(dataFolder);
    if (!Store::IsOpen())
        Store::Open(dataFolder);
}

void World::Begin(const std::filesystem::path& dataFolder)
{
    if (Application::IsQuitting())
        throw std::logic_error("Each world needs a process of its own: run this through ctest, or filter for one test");
    Files::SetDataFolder(dataFolder);
    // A clock that the test made virtual beforehand keeps its time. The fixed start and the fixed
    // seed make runs repeatable.
    if (!Clock::IsVirtual())
        Clock::UseVirtual(DateTime(2030, 1, 7, 9, 0, 0));
    Random::Seed(1);
    RegisterPlatformTypes();
}

World::~World()
{
    Application::Quit();
}

void World::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        FrameLoop::Step(FRAME_SECONDS);
}

// The condition never holds, so the whole limit is used up: half a second is 30 frames.
void World::Pass(double seconds)
{
    StepUntil([] { return false; }, seconds);
}

bool World::StepUntil(const std::function<bool()>& condition, double limitSeconds)
{
    // The condition is checked before the first frame and again after the last. A limit of 0 thus
    // steps nothing but still checks once.
    for (int frames = Math::RoundToInt(limitSeconds / FRAME_SECONDS); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Http::WaitWhileInFlight(FRAME_SECONDS);
        Step();
    }
    return true;
}

void World::Away(double seconds)
{
    Application::Suspend();
    Clock::MoveWallClock(TimeSpan::FromSeconds(seconds));
    Application::Resume();
}

void World::LoadScene(std::string yaml)
{
    // The counter keeps a second scene from taking the path of the first.
    const std::string name = fmt::format("Test{}", ++_sceneCount);
    ContentPack::Provide("scenes/" + name + ".yaml", std::move(yaml));
    Scenes::Load(name, ELoadMode::ADDITIVE);
}
