#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// The list of zone ids, for tools that edit parks. Every operation reads it afresh, and nothing is written back.
class ZoneDataManager {
public:
    static constexpr const char* CONFIG_PATH = "Assets/Data/Resources/";
    static constexpr const char* FILE_NAME = "ZoneConfig";

    struct ConfigData {
        static void Describe(Type<ConfigData>& type);

        std::vector<std::string> Zones;
    };

    static void Load();
    static bool IsZoneIDTaken(std::string_view id);
    static void AddZone(std::string id);
    static std::vector<std::string> GetAllZones();
    static void SaveConfig() {}

private:
    inline static ConfigData _configData;
};

} // namespace Velmor
