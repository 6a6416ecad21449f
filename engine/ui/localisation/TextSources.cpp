/*
 * Reads the text files one after another into a single tree, noting each language code it meets.
 * The codes end up in the tree as "Languages/list", from which the facade learns what is
 * available.
 */
#include "engine/ui/localisation/TextSources.h"

#include "platform/base/Text.h"
#include "platform/content/ContentNode.h"
#include "platform/content/ContentPack.h"

namespace BrellowEngine {

namespace {

/// "de" is "DE"; a code that has capitals already, such as "pt-BR", is meant as it stands.
std::string LanguageCode(const std::string& written)
{
    return written == Text::ToLower(written) ? Text::ToUpper(written) : written;
}

// Walks down the path and creates the steps that are missing. The result shares its data with the
// tree, so what the caller sets on it appears there.
Json MakeNodeAt(Json node, std::string_view path)
{
    for (const std::string& step : Text::SplitAny(path, "/.")) {
        if (!node.Has(step))
            node.Set(step, Json::Object());
        node = node[step];
    }
    return node;
}

void AddTexts(const ContentNode& file, const Json& texts, std::vector<std::string>& languages)
{
    for (const auto& [key, translations] : file.Entries()) {
        const Json node = MakeNodeAt(texts, key);
        // Entries here mean that the key came before, or that it is a step of an earlier one:
        // after "Shop/Title", "Shop" is refused too. The first stays.
        if (node.Size() > 0) {
            Log::Error("{}: the text {} is given twice", file.FileName(), key);
            continue;
        }
        for (const auto& [language, text] : translations.Entries()) {
            const std::string code = LanguageCode(language);
            node.Set(code, text.Text());
            if (std::ranges::count(languages, code) == 0)
                languages.push_back(code);
        }
    }
}

} // namespace

Json LoadLocalisationTable()
{
    const Json texts = Json::Object();
    std::vector<std::string> languages;
    for (const std::string& path : ContentPack::List("text")) {
        if (!path.ends_with(".yaml"))
            continue;
        // Caught per file, so that the loop goes on with the next one.
        try {
            AddTexts(ContentNode::Parse(ContentPack::Read(path).value_or(""), path), texts, languages);
        } catch (const std::runtime_error& error) {
            Log::Error(error.what());
        }
    }
    if (!languages.empty())
        MakeNodeAt(texts, "Languages").Set("list", Text::Join(languages, "|"));
    return Json::Object({{"localisation", texts}});
}

} // namespace BrellowEngine
