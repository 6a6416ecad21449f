/*
 * Checks the options, fixes the clock and the random seed, boots the game and runs the script
 * through a Player. The clock and seed are set before the boot, so that starting up already
 * depends on them alone. The outcome combines the status of the script with the exceptions counted
 * from the log.
 */
#include "tools/playtest/Playtest.h"

#include "app/Launch.h"
#include "platform/base/DevelopmentChecks.h"
#include "platform/base/Files.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "platform/content/PackCheck.h"
#include "platform/scene/Application.h"
#include "tools/playtest/Script.h"

#include <csignal>
#include <iostream>

namespace Velmor::Playtest {
namespace {

constexpr std::string_view PROGRAM = "velmor-playtest";

// Kept as text, as the parser fills it in. Play converts each value, and the initial ones stand
// for options that are not given.
struct Settings {
    std::string seed = "1";
    std::string start = "2030-01-07 09:00:00";
    std::string fps = "60";
    std::string script;
};

// Unwraps a parsed value, or throws an error that quotes the option and its text.
template <class T>
T Valid(const std::optional<T>& value, std::string_view option, std::string_view text)
{
    if (!value)
        throw std::invalid_argument(fmt::format("{}: '{}' does not fit", option, text));
    return *value;
}

double FrameSeconds(const Settings& settings)
{
    const std::optional<int> fps = Text::ParseInt(settings.fps);
    // An empty optional compares as less than 0, so text that is no number and a rate of 0 or less
    // both end up empty and are refused. A rate of 50 gives frames of 0.02 seconds.
    return 1.0 / Valid(fps > 0 ? fps : std::nullopt, "--fps", settings.fps);
}

std::string ReadScript(const std::string& name)
{
    // A lone dash reads standard input to its end before the game boots.
    return name == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : Files::ReadText(name);
}

int Play(const Options& options, const Settings& settings)
{
    Clock::UseVirtual(Valid(DateTime::Parse(settings.start), "--start", settings.start));
    Random::Seed(Valid(Text::ParseULong(settings.seed), "--seed", settings.seed));
    const std::string script = ReadScript(settings.script);
    // Has to exist before the boot to count what is logged during it.
    Player player(FrameSeconds(settings));
    DevelopmentChecks::Set(true);
    Launch::Configure(options);
    CheckContentPack();
    // A signal just asks for a quit. Waits and the script loop notice the request and return, so
    // the run still reaches the quit below.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { Application::RequestQuit(); });

    Launch::Boot();
    const int status = Launch::Reporting(PROGRAM, [&] {
        RunScript(player, script, settings.script);
        return EXIT_SUCCESS;
    });
    Application::Quit();
    // Read after the quit, so a late exception counts. Logged errors alone do not change the
    // status.
    return player.Exceptions() > 0 ? EXIT_FAILURE : status;
}

} // namespace

int Run(int argc, char** argv)
{
    return Launch::Reporting(PROGRAM, [&] {
        Settings settings;
        const std::optional<Options> options =
            ParseOptions(argc, argv, "Plays Velmor from a script, on a virtual clock. See docs/playtest.md.",
                         {{"--seed", "Of the random source (1)", &settings.seed},
                          {"--start", "The wall clock at the start (2030-01-07 09:00:00)", &settings.start},
                          {"--fps", "Frames in a virtual second (60)", &settings.fps},
                          {"script", "A file, or - for standard input", &settings.script}});
        return options ? Play(*options, settings) : EXIT_SUCCESS;
    });
}

} // namespace Velmor::Playtest
