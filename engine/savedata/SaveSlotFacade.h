#pragma once

#include "engine/savedata/SaveDataFacade.h"

namespace BrellowEngine {

/// Numbered save slots, each a save-data group. Only the current slot's group is attached to a backend. Without a
/// current slot, getters answer their defaults and setters do nothing.
class SaveSlotFacade {
public:
    // The current slot's own events, forwarded from the first `SetCurrentSlot` of a run on.
    inline static Event<> _OnSaveCurrentSlot;
    inline static Event<bool> _OnSaveCurrentSlotResult;
    inline static Event<> _OnCurrentSlotLoaded;

    /// Negative when there is none.
    static int _pCurrentSlot();
    static bool _pHasCurrentSlotLoaded();
    static void SetCurrentSlot(int newSlotIdx, bool forceChanged = false);

    /// Earlier backends, from which the slot groups that are created from now on collect their keys.
    static void SetBackendHistory(std::span<const BackendParams> backendHistory);
    static void SetBackend(const BackendParams& backendParams);

    static bool HasSlotData(int slotIdx);
    static void DeleteSlotData(int slotIdx);
    static void SaveCurrentSlot(DOnLoadSaveResult onResult = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static bool GetBool(std::string_view key, bool defaultValue = false);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static uint64_t GetULong(std::string_view key, uint64_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});

    static void SetBool(std::string_view key, bool value);
    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, int64_t value);
    static void SetULong(std::string_view key, uint64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetDouble(std::string_view key, double value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetDateTime(std::string_view key, DateTime value);
};

} // namespace BrellowEngine
