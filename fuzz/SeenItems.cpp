// The file of campaign items that the player has seen. Whatever the file holds, a saved copy answers alike for every
// item, and marking one item seen changes no other. A file that begins with a blank is then filled, as many starts of
// new campaigns fill it: the save stays within what a start reads, and keeps the newest marks.

#include "campaign/client/seen/OrbiqSeenItemDatabase.h"
#include "fuzz/Fuzz.h"
#include "platform/base/Files.h"

using namespace VantrixOrbiqSDK;

namespace {

struct Item {
    std::string type;
    std::string key;
};

/// Every item that the file names, when it is an object of objects.
std::vector<Item> ItemsOf(std::string_view text)
{
    std::vector<Item> items;
    try {
        const Json json = Json::Parse(text);
        for (const auto& [type, container] : json.Members())
            for (const auto& [key, flag] : container.Members())
                items.push_back({type, key});
    } catch (const JsonError&) {
    }
    return items;
}

std::vector<bool> Answers(const OrbiqSeenItemDatabase& database, const std::vector<Item>& items)
{
    std::vector<bool> answers;
    for (const Item& item : items)
        answers.push_back(database.HasBeenSeen(item.type, item.key));
    return answers;
}

/// Marks items, named after the input so that their keys need escapes too, until the file would be too long.
std::vector<Item> Fill(OrbiqSeenItemDatabase& database, std::string_view text)
{
    std::string name(text.substr(0, 64));
    name.resize(64, '-');
    std::vector<Item> marked;
    // Each mark takes more than its name and eight bytes.
    for (size_t bytes = 0; bytes <= OrbiqSeenItemDatabase::MaxFileBytes; bytes += name.size() + 8) {
        marked.push_back({"campaign", fmt::format("{}{}", marked.size(), name)});
        database.SetSeenWithoutSavingToDisk(marked.back().type, marked.back().key, true);
    }
    return marked;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Fuzz::Text(data, size);
    const std::filesystem::path file = Fuzz::WriteFile("seen-items.json", text);
    OrbiqSeenItemDatabase database(file);
    std::vector<Item> items = ItemsOf(text);
    std::vector<bool> answers = Answers(database, items);

    database.SetSeenWithoutSavingToDisk("campaign", "fuzz", true);
    items.push_back({"campaign", "fuzz"});
    answers = Answers(database, items);
    Fuzz::Require(answers.back(), "a marked item is not seen");
    const std::vector<Item> filled = text.starts_with(' ') ? Fill(database, text) : std::vector<Item>{};

    Fuzz::Require(database.SaveToDisk(), "the file cannot be written");
    Fuzz::Require(Files::ReadText(file).size() <= OrbiqSeenItemDatabase::MaxFileBytes,
                  "the saved file is longer than a start reads");
    if (filled.empty()) {
        Fuzz::Require(Answers(OrbiqSeenItemDatabase(file), items) == answers, "the saved file answers otherwise");
        return 0;
    }
    items.insert(items.end(), filled.begin(), filled.end());
    Fuzz::Require(Answers(OrbiqSeenItemDatabase(file), items) == Answers(database, items),
                  "the saved file answers otherwise than the store");
    Fuzz::Require(database.HasBeenSeen(filled.back().type, filled.back().key), "the newest mark is dropped");
    return 0;
}
