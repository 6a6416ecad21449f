/*
 * Parses the build's text into a map that is kept for the run, and answers lookups from it. The
 * typed getters go through GetVar, which loads the text if need be, and use a default where a
 * value is missing or does not parse. The app's version is parsed from one of these values.
 */
#include "engine/boot/ForgelBuildInfo.h"

#include "engine/core/Prelude.h"
#include "platform/base/Text.h"
#include "platform/content/Resources.h"
#include "platform/render/Screen.h"

namespace BrellowEngine {
namespace {

std::optional<std::string> _data;
std::map<std::string, std::string, std::less<>> _values;

} // namespace

void ForgelBuildInfo::Initialize()
{
    // Tests whether a text was stored, not whether it has content, so a missing text is looked for
    // once and not again at each lookup.
    if (!_data)
        Initialize(Resources::LoadText("BuildInfo").value_or(""));
}

void ForgelBuildInfo::Initialize(std::string_view data)
{
    _data = data;
    _values.clear();
    for (const std::string& line : Text::Lines(*_data)) {
        const std::vector<std::string> fields = Text::Split(line, '=');
        // An existing key is left alone by emplace, which is how the first line wins. A line
        // without '=' is stored with an empty value and so reads as missing.
        _values.emplace(fields[0], fields.size() > 1 ? fields[1] : "");
    }
}

std::string ForgelBuildInfo::GetVar(std::string_view key, std::string_view defaultValue)
{
    Initialize();
    const auto found = _values.find(key);
    return found == _values.end() || found->second.empty() ? std::string(defaultValue) : found->second;
}

std::string ForgelBuildInfo::GetDefine(std::string_view partialKey, std::string_view defaultValue)
{
    // With the defines "A_1 B_7 B_9", the key "B_" gives "7". A symbol equal to the key gives an
    // empty string, not the default.
    for (const std::string& symbol : Text::Split(_pDefines(), ' ', Text::Empty::Drop)) {
        if (symbol.starts_with(partialKey))
            return symbol.substr(partialKey.size());
    }
    return std::string(defaultValue);
}

std::optional<std::string> ForgelBuildInfo::GetData()
{
    return _data;
}

std::vector<std::string> ForgelBuildInfo::_pLanguages()
{
    const std::string languages = GetVar("LANGS");
    // No languages gives an empty list, which GetLanguages relies on to put in its default.
    return languages.empty() ? std::vector<std::string>() : Text::Split(languages, '|');
}

std::vector<std::string> ForgelBuildInfo::GetLanguages(std::string_view defaultLang)
{
    std::vector<std::string> languages = _pLanguages();
    if (languages.empty())
        languages.emplace_back(defaultLang);
    return languages;
}

int ForgelBuildInfo::_pWidth()
{
    // Fixed at the first call: a later Initialize or a change of screen size does not alter it.
    static const int width = Text::ParseInt(GetVar("WIDTH")).value_or(Screen::Width());
    return width;
}

int ForgelBuildInfo::_pHeight()
{
    static const int height = Text::ParseInt(GetVar("HEIGHT")).value_or(Screen::Height());
    return height;
}

bool ForgelBuildInfo::_pSplitApk()
{
    return Text::ParseBool(GetVar("SPLIT_APK")).value_or(false);
}

bool ForgelBuildInfo::_pWantAab()
{
    return Text::ToLower(_pExportFormat()) == "aab";
}

bool ForgelBuildInfo::_pWantBitcode()
{
    return Text::ToLower(_pExportFormat()) == "bitcode";
}

std::optional<AppVersionFacade::Version> AppVersionFacade::_pAppVersion()
{
    std::vector<std::optional<int>> numbers;
    for (const std::string& piece : Text::Split(_pAppVersionString(), '.'))
        numbers.push_back(Text::ParseInt(piece));
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::any_of(numbers, [](auto n) { return !n || *n < 0; }))
        return std::nullopt;
    // The padding is empty, so "1.2" leaves build and revision unset.
    numbers.resize(4);
    return Version{*numbers[0], *numbers[1], numbers[2], numbers[3]};
}

} // namespace BrellowEngine
