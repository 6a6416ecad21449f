/*
 * Remembers which items have been seen, as a JSON object that holds one object of flags per type,
 * loaded from a file at construction. Marking and clearing change only the memory until
 * `SaveToDisk` writes it out, dropping the oldest marks first when the text is too long. A map
 * beside the JSON numbers the marks made in this run; it is not saved, so marks loaded from the
 * file count as the oldest.
 */
#include "campaign/client/seen/OrbiqSeenItemDatabase.h"

#include "campaign/client/api/ReturnValues.h"
#include "platform/base/Files.h"

namespace VantrixOrbiqSDK {
namespace {

Json ParseDatabase(std::string_view text)
{
    // Checks both levels, so later code can take every type's entry for an object. A text such as
    // {"a": 1} is valid JSON but is refused, and the database then starts empty.
    Json json = Json::Parse(text);
    if (!json.IsObject() || !std::ranges::all_of(json.Members().Values(), &Json::IsObject))
        throw JsonError("Expected an object of objects");
    return json;
}

} // namespace

// `_filePath` must be initialised before `_databaseJson`, which is read through it; the order of
// declaration in the class decides that, not this list.
OrbiqSeenItemDatabase::OrbiqSeenItemDatabase(std::filesystem::path filePath)
    : _filePath(std::move(filePath)), _databaseJson(GetDatabaseJson(_filePath))
{}

bool OrbiqSeenItemDatabase::HasBeenSeen(std::string_view type, const OptionalText& key) const
{
    return key && ReturnValues::ReadFlag(GetTypeContainer(type)[*key]);
}

void OrbiqSeenItemDatabase::SetSeenWithoutSavingToDisk(std::string_view type, const OptionalText& key, bool seen)
{
    if (!key)
        return;
    GetOrCreateTypeContainer(type).Set(*key, seen);
    // Marking an item again gives it a new, higher number, so it counts as recent once more,
    // whatever the flag.
    _markOrder[std::string(type)][*key] = ++_marks;
}

void OrbiqSeenItemDatabase::ClearWithoutSavingToDisk()
{
    _databaseJson = Json::Object();
    // The numbers belong to items that are now gone.
    _markOrder.clear();
}

bool OrbiqSeenItemDatabase::SaveToDisk()
{
    // A showcase marks all that it lists at each showing, so the marks dropped are those of campaigns that the server
    // has stopped listing, and the file stays within what the next start reads.
    std::string text = _databaseJson.Dump();
    // The bytes to drop are counted with a comma after each mark, though the last mark of a type
    // has none, so the text is measured again and another round may follow. The loop also ends
    // when no mark is left.
    while (text.size() > MaxFileBytes && DropOldestMarks(text.size() - MaxFileBytes))
        text = _databaseJson.Dump();
    // With every mark gone, only the names of their types can be that long, and none of the game's is.
    if (text.size() > MaxFileBytes) {
        ClearWithoutSavingToDisk();
        text = _databaseJson.Dump();
    }
    return Guarded([&] { Files::Write(_filePath, text); });
}

Json OrbiqSeenItemDatabase::GetDatabaseJson(const std::filesystem::path& filePath)
{
    // A missing, corrupt, unreadable or overlong file all lead to an empty database, so these
    // cases do not stop construction.
    try {
        if (!Files::Exists(filePath))
            return Json::Object();
        // Asks for one byte more than the limit: a file of exactly `MaxFileBytes` is accepted, and
        // a longer one is recognised without being read whole.
        if (const std::string text = Files::ReadText(filePath, MaxFileBytes + 1); text.size() <= MaxFileBytes)
            return ParseDatabase(text);
        Log::Warning("{} is longer than {} bytes, more than play ever writes, and is read as empty.", filePath.string(),
                     MaxFileBytes);
    } catch (const JsonError& error) {
        Log::Error("JSON corrupted: {0} - Defaulting to empty.", error.what());
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Exception(error);
    }
    return Json::Object();
}

Json OrbiqSeenItemDatabase::GetTypeContainer(std::string_view type) const
{
    return _databaseJson[type];
}

Json OrbiqSeenItemDatabase::GetOrCreateTypeContainer(std::string_view type)
{
    const Json container = GetTypeContainer(type);
    return container ? container : CreateTypeContainer(type);
}

Json OrbiqSeenItemDatabase::CreateTypeContainer(std::string_view type)
{
    Json container = Json::Object();
    _databaseJson.Set(type, container);
    // The caller writes its flags through this handle, so it must refer to the same node that was
    // just put into the database.
    return container;
}

bool OrbiqSeenItemDatabase::DropOldestMarks(size_t bytes)
{
    // Points at names inside `_databaseJson`, so the marks can be used only until that is replaced
    // at the end.
    struct Mark {
        uint64_t order;
        const std::string* type;
        const std::string* key;
        Json flag;
    };
    std::vector<Mark> marks;
    for (const auto& [type, container] : _databaseJson.Members()) {
        const auto ordered = _markOrder.find(type);
        for (const auto& [key, flag] : container.Members()) {
            // Zero stands for a mark without a number, either loaded from the file or kept by an
            // earlier drop, and sorts ahead of the numbered ones.
            uint64_t order = 0;
            if (ordered != _markOrder.end())
                if (const auto found = ordered->second.find(key); found != ordered->second.end())
                    order = found->second;
            marks.push_back({order, &type, &key, flag});
        }
    }
    if (marks.empty())
        return false;
    // Has to be stable: marks that share the number zero keep the sequence they have in the JSON.
    std::ranges::stable_sort(marks, std::less{}, &Mark::order);

    size_t dropped = 0, droppedBytes = 0;
    // A key `ab` with the flag true takes 4 + 1 + 4 + 1 = 10 bytes, so to shed 25 bytes three such
    // marks go.
    for (; dropped < marks.size() && droppedBytes < bytes; ++dropped)
        // "key":flag and the comma after it.
        droppedBytes += Json(*marks[dropped].key).Dump().size() + 1 + marks[dropped].flag.Dump().size() + 1;
    Log::Info("Dropped the {} oldest of {} seen items, which would not fit in {} bytes.", dropped, marks.size(),
              MaxFileBytes);

    Json kept = Json::Object();
    // Every type gets its object first, even when all its marks were dropped, because the next
    // loop looks it up by name and writes into it.
    for (const auto& [type, container] : _databaseJson.Members())
        kept.Set(type, Json::Object());
    for (const Mark& mark : std::span(marks).subspan(dropped))
        kept[*mark.type].Set(*mark.key, mark.flag);
    // Only now may the old JSON go, as the loop above still read names from it. The numbers are
    // cleared with it, so the marks that are left count as old from here on.
    _databaseJson = kept;
    _markOrder.clear();
    return true;
}

} // namespace VantrixOrbiqSDK
