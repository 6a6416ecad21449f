#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Velmor {

/// What the command line says, for the game and its tools alike.
struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    int width = 540;
    int height = 960;
    std::string language;
    std::string configUrl;
    /// "off", "simulated", or the campaign server's address.
    std::string campaigns = "off";
    bool allowsDebugMenu = false;
    std::filesystem::path journalFile;
    /// Each is "Type.field=VALUE".
    std::vector<std::string> overrides;
    bool isVerbose = false;
};

/// An option that a tool adds to the game's. A name without dashes is a required argument.
struct ExtraOption {
    std::string name;
    std::string description;
    std::string* value;
};

/// None when the run ends here because help or the version was asked for, and has been printed.
/// Throws, with one line, for a bad option.
std::optional<Options> ParseOptions(int argc, char** argv, std::string description,
                                    const std::vector<ExtraOption>& extras = {});

} // namespace Velmor
