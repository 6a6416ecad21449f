/*
 * Reads a script line by line, strips comments, looks the first word up in a table of commands and
 * calls the entry with the player and the remaining text. Arguments is consumed from the front, so
 * a command takes what it needs in order and anything left over is an error. Failures come out as
 * a PlayError with the script's name and line, and the rest of the script is not run.
 */
#include "tools/playtest/Script.h"

#include "platform/base/Text.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/StateLine.h"
#include "tools/playtest/bot/Bot.h"

namespace Velmor::Playtest {
namespace {

/// What follows a command's name.
class Arguments {
public:
    explicit Arguments(std::string text) : _rest(std::move(text)) {}

    bool IsEmpty() const { return _rest.empty(); }

    // Takes the whole text, then puts back what follows the first blank. From "drag 10 20" it
    // returns "drag" and leaves "10 20".
    std::string Word()
    {
        const std::string all = Rest();
        // Without a blank the search yields npos, which is capped to the length, so the last word
        // leaves an empty rest.
        const size_t blank = std::min(all.find_first_of(Text::Blanks), all.size());
        _rest = Text::Trim(all.substr(blank));
        return all.substr(0, blank);
    }

    std::string Rest()
    {
        if (IsEmpty())
            throw PlayError("an argument is missing");
        // Taking the rest also empties it, which tells RunLine that nothing is left over.
        return std::exchange(_rest, {});
    }

    double Number()
    {
        const std::string word = Word();
        const std::optional<double> number = Text::ParseDouble(word);
        // Infinity and NaN may parse as numbers, but no wait or position can be made of them.
        if (!number || !std::isfinite(*number))
            throw PlayError(fmt::format("'{}' is not a number", word));
        return *number;
    }

    /// Scripts count pixels from the top left, as a picture of the screen does.
    Vec2 Point()
    {
        const double x = Number();
        // On a screen 2400 high, a script's y of 100 becomes 2300. The x is read first, since each
        // read consumes a word.
        return {x, Screen::Size().y - Number()};
    }

private:
    std::string _rest;
};

void Drag(Player& player, Arguments& arguments)
{
    // Read in a statement of its own, because the two points must be consumed in the order in
    // which they are written.
    const Vec2 from = arguments.Point();
    player.Drag(from, arguments.Point());
}

void PressKey(Player& player, Arguments& arguments)
{
    const std::string name = arguments.Word();
    const std::optional<Key> key = KeyFromName(name);
    if (!key)
        throw PlayError(fmt::format("there is no key '{}'", name));
    // The time to hold the key is optional, and 0 without it.
    player.Press(*key, arguments.IsEmpty() ? 0 : arguments.Number());
}

void PrintState(Player& player, Arguments&)
{
    fmt::print("{}\n", StateLine(player).Dump());
    // Output to a pipe is buffered, so without this a waiting program would not get the line at
    // once.
    std::fflush(stdout);
}

using Command = void (*)(Player&, Arguments&);

// Commands that take the Rest accept blanks in it, so a target or typed text needs no quotes.
const std::map<std::string, Command> COMMANDS = {
    {"wait", [](Player& player, Arguments& arguments) { player.Wait(arguments.Number()); }},
    {"tap", [](Player& player, Arguments& arguments) { player.Tap(arguments.Rest()); }},
    {"tap-at", [](Player& player, Arguments& arguments) { player.TapAt(arguments.Point()); }},
    {"drag", &Drag},
    {"pinch", [](Player& player, Arguments& arguments) { player.Pinch(static_cast<float>(arguments.Number())); }},
    {"back", [](Player& player, Arguments&) { player.Back(); }},
    {"type", [](Player& player, Arguments& arguments) { player.Type(arguments.Rest()); }},
    {"key", &PressKey},
    {"away", [](Player& player, Arguments& arguments) { player.Away(arguments.Number()); }},
    {"play", [](Player& player, Arguments& arguments) { PlayLikeAPlayer(player, arguments.Number()); }},
    {"monkey", [](Player& player, Arguments& arguments) { PlayLikeAMonkey(player, arguments.Number()); }},
    {"state", &PrintState},
    {"screenshot", [](Player&, Arguments& arguments) { Renderer::SaveScreenshot(arguments.Rest()); }},
};

void RunLine(Player& player, std::string_view line)
{
    // The debug buttons of components begin with a '#'.
    constexpr std::string_view TAP_COMPONENT = "tap #";
    // In "tap #Add # note" the search starts at position 5, so the second '#' begins the comment.
    // With no comment, npos keeps the whole line.
    const size_t comment = line.find('#', line.starts_with(TAP_COMPONENT) ? TAP_COMPONENT.size() : 0);
    Arguments arguments(Text::Trim(line.substr(0, comment)));
    if (arguments.IsEmpty())
        return;
    const std::string name = arguments.Word();
    const auto command = COMMANDS.find(name);
    if (command == COMMANDS.end())
        throw PlayError(fmt::format("there is no command '{}'", name));
    command->second(player, arguments);
    // Found only after the command has run, so its effect on the game remains.
    if (!arguments.IsEmpty())
        throw PlayError(fmt::format("'{}' is one argument too many", arguments.Word()));
}

} // namespace

void RunScript(Player& player, std::string_view script, std::string_view scriptName)
{
    int lineNumber = 0;
    for (const std::string& line : Text::Lines(script)) {
        if (Application::IsQuitRequested())
            return;
        // Blank and comment lines count too, so that the number matches the script.
        ++lineNumber;
        try {
            RunLine(player, line);
        } catch (const std::exception& error) {
            throw PlayError(fmt::format("{}:{}: {}", scriptName, lineNumber, error.what()));
        }
    }
}

} // namespace Velmor::Playtest
