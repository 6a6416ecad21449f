/*
 * Boots the whole game on a virtual clock and a fixed seed, then lets a test play it through the
 * playtest tools. Clock, seed and options are all set before the boot, so the start-up code
 * already runs under them.
 */
#include "tests/support/Game.h"

#include "app/Launch.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "platform/scene/Application.h"
#include "platform/ui/UiProbe.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/StateLine.h"
#include "tools/playtest/Targets.h"

using namespace Velmor;

Game::Game(GameSetup setup) : Player(setup.frameSeconds)
{
    // The folder goes when this object does, so a test that restarts on the same data must name
    // its own.
    if (setup.options.dataFolder.empty())
        setup.options.dataFolder = _temporaryFolder.emplace().Path();
    if (setup.options.language.empty())
        setup.options.language = "en";
    Clock::UseVirtual(GameSetup::FIRST_START + TimeSpan::FromSeconds(setup.laterSeconds));
    Random::Seed(setup.seed);
    Launch::Configure(setup.options);
    Launch::Boot();
}

Game::~Game()
{
    // Quits before the members are destroyed, so the log still collects and the temporary folder
    // still exists.
    Application::Quit();
}

void Game::Run(std::string_view script)
{
    Playtest::RunScript(*this, script, "test");
}

Json Game::State() const
{
    return Playtest::StateLine(*this);
}

bool Game::Shows(std::string_view text) const
{
    return std::ranges::any_of(UiProbe::VisibleTexts(), [&](const auto& shown) { return Text::Contains(shown, text); });
}

bool Game::CanTap(std::string_view target) const
{
    return Playtest::Targets::PointOf(target).has_value();
}

void Game::TapWhenReady(std::string_view target, double limitSeconds)
{
    WaitUntil([&] { return CanTap(target); }, limitSeconds);
    Tap(target);
}
