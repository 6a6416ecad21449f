/*
 * Turns the command line into an Options value, with CLI11 doing the parsing. Most options are
 * bound straight to the members, so one that is not given keeps the default from the struct. The
 * size and the addresses need checks of their own, which run after the parse and throw
 * std::invalid_argument.
 */
#include "app/Options.h"

#include "engine/boot/BootTypes.h"
#include "engine/boot/ForgelBuildInfo.h"
#include "platform/base/Text.h"
#include "platform/net/Url.h"

#include <CLI/CLI.hpp>

namespace Velmor {
namespace {

using namespace Platform;

// A side that is missing or is not a number becomes 0, which the one range check then refuses
// along with real sizes out of range. "540x960" passes; "540" gives a height of 0 and fails, as
// does "100x300", whose smaller side is under 200.
void ReadSize(Options& options, const std::string& text)
{
    constexpr int SMALLEST = 200, LARGEST = 8192;
    const std::vector<std::string> sides = Text::Split(text, 'x');
    options.width = Text::ParseInt(sides.front()).value_or(0);
    options.height = sides.size() == 2 ? Text::ParseInt(sides.back()).value_or(0) : 0;
    if (std::min(options.width, options.height) < SMALLEST || std::max(options.width, options.height) > LARGEST)
        throw std::invalid_argument(
            fmt::format("--size: '{}' is not WxH, each from {} to {}", text, SMALLEST, LARGEST));
}

// An empty configuration address means the option was not given, and is accepted.
void CheckAddresses(const Options& options)
{
    if (!options.configUrl.empty() && !Url::IsWeb(options.configUrl))
        throw std::invalid_argument("--config-url: '" + options.configUrl + "' is not an http or https address");
    if (options.campaigns != "off" && options.campaigns != "simulated" && !Url::IsWeb(options.campaigns))
        throw std::invalid_argument("--campaigns: '" + options.campaigns + "' is not off, simulated or an address");
}

} // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string description,
                                    const std::vector<ExtraOption>& extras)
{
    Options options;
    std::string size;
    CLI::App parser(std::move(description));
    parser.add_option("--data-dir", options.dataFolder, "Keep saves, caches and the log here")->type_name("DIR");
    parser.add_option("--content", options.contentFolder, "The content pack to run")->type_name("DIR");
    parser.add_option("--size", size, "The window's size (540x960)")->type_name("WxH");
    parser.add_option("--language", options.language, "In place of the system's: en, de")->type_name("CODE");
    parser.add_option("--config-url", options.configUrl, "The root of the remote configuration")->type_name("URL");
    parser.add_option("--campaigns", options.campaigns, "The campaign service (off)")->type_name("off|simulated|URL");
    parser.add_flag("--debug-menu", options.allowsDebugMenu, "Let the developers' menu open: hold F12");
    parser.add_option("--journal", options.journalFile, "Record the calls to outside services")->type_name("FILE");
    // Each --set takes exactly one value and may be repeated. Without allow_extra_args(false) a
    // list option would also swallow the arguments after it, such as a tool's required ones.
    parser.add_option("--set", options.overrides, "Override a field wherever content loads its type")
        ->type_name("Type.field=VALUE")
        ->allow_extra_args(false);
    parser.add_flag("--verbose", options.isVerbose, "Show the whole log");
    // The callback runs only when --version is given, so it has to provide the build info itself
    // before it reads the version string.
    parser.set_version_flag("--version", [] {
        BrellowEngine::ProvideBuildInfo();
        return "Velmor " + BrellowEngine::AppVersionFacade::_pAppVersionString();
    });
    // "--out" would be optional and "input" required. The parser writes through extra.value, so
    // the caller's string must outlive this call.
    for (const ExtraOption& extra : extras)
        parser.add_option(extra.name, *extra.value, extra.description)->required(!extra.name.starts_with('-'));

    // CLI11 reports help and version requests as exceptions derived from CLI::Success, and exit
    // prints the answer. Real parse errors are not caught here and go on to the caller.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        parser.exit(answered);
        return std::nullopt;
    }
    if (!size.empty())
        ReadSize(options, size);
    CheckAddresses(options);
    return options;
}

} // namespace Velmor
