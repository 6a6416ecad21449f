/*
 * Reads the zone ids from a JSON text file into one static list, which each query fills again
 * before using it.
 */
#include "game/park/data/ZoneDataManager.h"

#include "platform/content/JsonRecords.h"
#include "platform/content/Resources.h"
#include <filesystem>

namespace Velmor {

void ZoneDataManager::ConfigData::Describe(Type<ConfigData>& type)
{
    type.Field("Zones", &ConfigData::Zones);
}

// The list is emptied first, so a missing or unreadable file leaves no ids from an earlier read.
void ZoneDataManager::Load()
{
    _configData = {};
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    if (std::error_code error; !std::filesystem::exists(fmt::format("{}{}.txt", CONFIG_PATH, FILE_NAME), error))
        return;
    _configData = JsonRecords::FromText<ConfigData>(Resources::LoadText(FILE_NAME).value_or("")).value_or(ConfigData());
}

bool ZoneDataManager::IsZoneIDTaken(std::string_view id)
{
    Load();
    return std::ranges::find(_configData.Zones, id) != _configData.Zones.end();
}

void ZoneDataManager::AddZone(std::string id)
{
    Load();
    _configData.Zones.push_back(std::move(id));
}

std::vector<std::string> ZoneDataManager::GetAllZones()
{
    Load();
    return _configData.Zones;
}

} // namespace Velmor
