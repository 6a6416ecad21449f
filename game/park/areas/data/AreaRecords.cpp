/*
 * Finds an area's entries in the remote configuration, reads numbers and types from them, picks
 * texts, and keeps levels in the save data. A level occupies two save keys, the number and its
 * hash, which SaveLevel writes together and LoadLevel compares.
 */
#include "game/park/areas/data/AreaRecords.h"

#include "engine/boot/RemoteConfigFacade.h"
#include "engine/core/io/Helpers.h"
#include "engine/core/json/JsonExtensions.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "platform/base/Text.h"

namespace Velmor {
namespace {

std::string HashKey(const std::string& levelKey)
{
    return levelKey + "h";
}

std::string HashOf(int level)
{
    // Hashes the decimal text, so level 3 is hashed as "3". Saving and loading share this helper
    // because any difference in form would make stored levels unreadable.
    return Helpers::CryptoHash(std::to_string(level));
}

} // namespace

std::vector<Json> AreaRecords::RemoteEntries(const std::string& configAreaId)
{
    const Json section = RemoteConfigFacade::GetConfigDataSection("Areas");
    if (configAreaId.empty() || !section.IsArray())
        return {};

    std::vector<Json> entries;
    for (size_t i = 0; i < section.Size(); ++i) {
        if (Extensions::TryGetString(section.At(i), "AreaID") == configAreaId)
            entries.push_back(section.At(i));
    }
    return entries;
}

namespace {

/// As the configuration names it: "Areas.REEF.ConstructionTime".
std::string VarId(const Json& entry, std::string_view key)
{
    return fmt::format("Areas.{}.{}", Extensions::TryGetString(entry, "AreaID"), key);
}

} // namespace

void AreaRecords::ReadNumber(const Json& entry, std::string_view key, double& field, RemoteConfigRange range)
{
    RemoteConfigFacade::SetNumberInRange(VarId(entry, key), field, entry, key, range);
}

// A separate overload, because a double reference cannot bind to a float field.
void AreaRecords::ReadNumber(const Json& entry, std::string_view key, float& field, RemoteConfigRange range)
{
    RemoteConfigFacade::SetNumberInRange(VarId(entry, key), field, entry, key, range);
}

std::optional<std::string> AreaRecords::AreaType(const Json& entry)
{
    std::string type;
    // An empty optional tells a missing type from a present one, so the caller can choose its own
    // default.
    return Extensions::TryGetStringChildValue(entry, "AreaType", type) ? std::optional(type) : std::nullopt;
}

std::string AreaRecords::Localise(const std::string& node, const std::string& plainText,
                                  std::optional<std::string> name)
{
    const std::string text = node.empty() ? "" : ProjectLocalisationFacade::GetLocalisedText(node);
    // Covers both an item without a node and a node without text. The plain text is returned as it
    // stands; only localised text has "{A}" replaced, so "Buy {A}" with the name "Kiosk" becomes
    // "Buy Kiosk".
    if (text.empty())
        return plainText;
    return name ? Text::Replace(text, "{A}", *name) : text;
}

std::optional<int> AreaRecords::LoadLevel(const std::string& key)
{
    if (!SaveDataFacade::HasKey(key))
        return std::nullopt;
    const int level = SaveDataFacade::GetInt(key);
    // No result means that nothing usable is stored, which differs from a stored level 0. If the
    // number 3 were changed to 4 but its hash were not, the level would be dropped.
    return SaveDataFacade::GetString(HashKey(key)) == HashOf(level) ? std::optional(level) : std::nullopt;
}

void AreaRecords::SaveLevel(const std::string& key, int level)
{
    SaveDataFacade::SetInt(key, level);
    SaveDataFacade::SetString(HashKey(key), HashOf(level));
}

} // namespace Velmor
