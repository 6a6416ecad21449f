/*
 * Runs the built programs as child processes and judges them by their output, errors and exit
 * status. The tests with a window create a Desktop first and then wait for lines the showcase
 * prints before they act; the others feed a script through standard input or expect the start to
 * fail. Each test has its own data folder, so no save is shared between tests.
 */
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "tests/app/Desktop.h"

#include <chrono>
#include <csignal>
#include <gmock/gmock.h>
#include <thread>

using namespace Platform;
using testing::HasSubstr;

namespace {

class Programs : public testing::Test {
protected:
    Programs()
    {
        // A Desktop of an earlier test leaves its variables behind. Cleared here, they are set
        // again only by a test that creates its own Desktop in its body.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            unsetenv(variable);
    }

    std::vector<std::string> Showcase(std::vector<std::string> arguments = {}) const
    {
        // The caller's arguments go directly after the program, since the showcase looks for
        // "playtest" only as its first argument.
        arguments.insert(arguments.begin(), SHOWCASE);
        arguments.insert(arguments.end(), {"--content", ISLAND_PACK, "--data-dir", data / "save"});
        return arguments;
    }

    /// What follows the last report that begins so.
    static std::string Last(const Process& process, std::string_view beginning)
    {
        const std::string output = process.Output();
        // The text must have been printed already. "button at 545 650" gives "545 650", which fits
        // straight into an xdotool command.
        const size_t start = output.rfind(beginning) + beginning.size();
        return output.substr(start, output.find('\n', start) - start);
    }

    TemporaryFolder data;
};

} // namespace

TEST_F(Programs, ARealWindowTakesClicksDragsResizingAndClosing)
{
    const Desktop desktop;
    Process game(Showcase());
    // The showcase reports the button's place just before the rows, so once this line is there,
    // the place can be read.
    ASSERT_TRUE(game.Prints("rows at their top")) << game.Errors();

    desktop.Do("mousemove --window %w " + Last(game, "button at ") + " sleep 0.1 click 1");
    ASSERT_TRUE(game.Prints("fed"));

    // Two moves upwards, 40 and then 80 pixels with the button held, drag the list. The "--" keeps
    // xdotool from taking -40 for an option.
    desktop.Do("mousemove --window %w 410 850"
               " mousedown 1 sleep 0.1 mousemove_relative -- 0 -40 sleep 0.1 mousemove_relative -- 0 -80 mouseup 1");
    ASSERT_TRUE(game.Prints("rows scrolled"));

    desktop.Do("windowfocus --sync %w windowsize %w 1280 720");
    ASSERT_TRUE(game.Prints("button at 545 650")) << game.Output();

    desktop.TakeFocusAway();
    ASSERT_TRUE(game.Prints("paused"));
    desktop.Do("windowfocus %w");
    ASSERT_TRUE(game.Prints("resumed"));

    desktop.CloseWindow();
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_THAT(game.Output(), testing::EndsWith("quitting\ndestroyed\n"));
}

TEST_F(Programs, ASecondGameOnOneSaveIsRefusedAndASignalQuitsTheFirstCleanly)
{
    const Desktop desktop;
    Process first(Showcase());
    ASSERT_TRUE(first.Prints("rows at their top")) << first.Errors();
    // Its script is empty, so only the save folder, which the first game still holds, can make it
    // end with status 1.
    Process second(Showcase({"playtest", "-"}));
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr((data / "save").string()));

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0) << first.Errors();
    EXPECT_THAT(first.Output(), testing::EndsWith("quitting\ndestroyed\n"));
}

TEST_F(Programs, TheSameSeedAndScriptGiveTheSameRunWhetherOrNotItIsDrawn)
{
    const auto play = [&](std::string seed, std::string between) {
        Process run(Showcase({"playtest", "--seed", seed, "-"}), "wait 3\n" + between + "\nmonkey 10\ntap Feed\nstate");
        EXPECT_EQ(run.Wait(), 0) << run.Errors();
        return run.Output();
    };
    // The empty text leaves a blank line where the next run has its screenshot command; the rest
    // of the script is the same.
    const std::string first = play("7", "");
    EXPECT_THAT(first, HasSubstr("Feed the fish"));
    EXPECT_EQ(play("7", "screenshot " + (data / "island.png").string()), first);
    EXPECT_TRUE(Files::Read(data / "island.png").starts_with("\x89PNG"));
    // Without this, the equality above would also hold if the seed had no effect.
    EXPECT_NE(play("8", ""), first);
}

TEST_F(Programs, AFailingScriptNamesItsLineAndStillQuitsCleanly)
{
    for (const char* line : {"tap Nothing", "dance", "wait soon", "wait", "back 1"}) {
        Process run(Showcase({"playtest", "-"}), fmt::format("wait 0.1 # a comment\n{}\nstate", line));
        EXPECT_EQ(run.Wait(), 1) << line;
        // The "-" is the script's name, standard input, and 2 is the line put in by the loop. The
        // output below ends without the answer to "state", so the script stopped there.
        EXPECT_THAT(run.Errors(), testing::StartsWith("velmor-playtest: -:2: "));
        EXPECT_THAT(run.Output(), testing::EndsWith("rows at their top\nquitting\ndestroyed\n"));
    }
}

TEST_F(Programs, ARunThatCannotStartSaysWhyInOneLineBeforeTheSaveIsTouched)
{
    Files::Write(data / "pack/scenes/Boot.yaml", "[]");
    // The broken scene is not the one that opens first, so the whole pack must be checked at the
    // start.
    Files::Write(data / "pack/scenes/Later.yaml", "- name: Eye\n  Camera: {mane: true}");
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "no display"},
        {{"--colour"}, "--colour"},
        {{"--size", "big"}, "--size"},
        {{"--campaigns", "on"}, "--campaigns"},
        {{"--set", "Camera.mane=1"}, "Camera has no field 'mane'"},
        {{"--content", data / "nowhere"}, "no content pack"},
        {{"--content", data / "pack"}, "scenes/Later.yaml:2: Camera has no field 'mane'"},
    };
    for (auto [command, reason] : cases) {
        // No case has a display, so those with another reason also show that it is found before
        // the display is missed.
        command.insert(command.begin(), {VELMOR, "--data-dir", data / "save"});
        Process run(command);
        EXPECT_EQ(run.Wait(), 1) << reason;
        EXPECT_THAT(Text::Lines(run.Errors()), testing::ElementsAre(HasSubstr(reason)));
        EXPECT_FALSE(std::filesystem::exists(data / "save"));
    }
}

TEST_F(Programs, TheVersionIsTheBuildsOwn)
{
    Process run({VELMOR, "--version"});
    EXPECT_EQ(run.Wait(), 0) << run.Errors();
    EXPECT_EQ(run.Output(), "Velmor " VELMOR_VERSION "\n");
}

TEST_F(Programs, AnInstalledGameFindsItsContentBesideItself)
{
    const std::filesystem::path prefix = data / "prefix", journal = data / "journal.txt";
    Process install({CMAKE, "--install", BUILD_FOLDER, "--prefix", prefix});
    ASSERT_EQ(install.Wait(), 0) << install.Errors();

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // No content folder is named here, unlike in Showcase, so the game has to find the installed
    // one.
    Process game({prefix / "bin/velmor", "--data-dir", data / "save", "--journal", journal});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Runs out quietly after a minute; the journal is then checked at the end of the test.
    while (!Text::Contains(Files::TryRead(journal).value_or(""), "SessionStart") &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("[Error]")));
    EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("[Exception]")));
    EXPECT_THAT(Files::Read(journal), HasSubstr("SessionStart"));
}
