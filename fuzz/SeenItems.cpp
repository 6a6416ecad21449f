// The file of campaign items that the player has seen. Whatever the file holds, a saved copy answers alike for every
// item, and marking one item seen changes no other.

#include "campaign/client/seen/OrbiqSeenItemDatabase.h"
#include "fuzz/Fuzz.h"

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

    Fuzz::Require(database.SaveToDisk(), "the file cannot be written");
    Fuzz::Require(Answers(OrbiqSeenItemDatabase(file), items) == answers, "the saved file answers otherwise");
    return 0;
}
