#include "campaign/client/seen/OrbiqSeenItemDatabase.h"

#include "campaign/client/api/ReturnValues.h"
#include "platform/base/Files.h"

namespace VantrixOrbiqSDK {
namespace {

/// Some 20,000 items, where play marks the few campaigns that each showcase holds: only damage makes a longer file.
constexpr size_t MaxFileBytes = 1 << 20;

Json ParseDatabase(std::string_view text)
{
    Json json = Json::Parse(text);
    if (!json.IsObject() || !std::ranges::all_of(json.Members().Values(), &Json::IsObject))
        throw JsonError("Expected an object of objects");
    return json;
}

} // namespace

OrbiqSeenItemDatabase::OrbiqSeenItemDatabase(std::filesystem::path filePath)
    : _filePath(std::move(filePath)), _databaseJson(GetDatabaseJson(_filePath))
{}

bool OrbiqSeenItemDatabase::HasBeenSeen(std::string_view type, const OptionalText& key) const
{
    return key && ReturnValues::ReadFlag(GetTypeContainer(type)[*key]);
}

void OrbiqSeenItemDatabase::SetSeenWithoutSavingToDisk(std::string_view type, const OptionalText& key, bool seen)
{
    if (key)
        GetOrCreateTypeContainer(type).Set(*key, seen);
}

void OrbiqSeenItemDatabase::ClearWithoutSavingToDisk()
{
    _databaseJson = Json::Object();
}

bool OrbiqSeenItemDatabase::SaveToDisk() const
{
    return Guarded([this] { Files::Write(_filePath, _databaseJson.Dump()); });
}

Json OrbiqSeenItemDatabase::GetDatabaseJson(const std::filesystem::path& filePath)
{
    try {
        if (!Files::Exists(filePath))
            return Json::Object();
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
    return container;
}

} // namespace VantrixOrbiqSDK
