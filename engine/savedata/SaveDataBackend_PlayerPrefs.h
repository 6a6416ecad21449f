/*
 * Declares a backend without data members. Its overrides are private, so callers reach them
 * through an ISaveDataBackend pointer or reference, as the facade does with its shared default
 * instance.
 */
#pragma once

#include "engine/savedata/ISaveDataBackend.h"

namespace BrellowEngine {

/// The default backend: every value is in the platform's key-value store, and a save is its flush.
class SaveDataBackend_PlayerPrefs : public ISaveDataBackend {
private:
    std::string _pSaveDataBackendId() const override { return "PlayerPrefs"; }
    bool _pIsAccessible() const override { return true; }
    // Not to be subscribed to: the implementation throws, since the state above is constant.
    Event<>& _pOnAccessibleStateChanged() override;

    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;

    bool GetBool(std::string_view key, bool defaultValue) override;
    int GetInt(std::string_view key, int defaultValue) override;
    int64_t GetLong(std::string_view key, int64_t defaultValue) override;
    uint64_t GetULong(std::string_view key, uint64_t defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    double GetDouble(std::string_view key, double defaultValue) override;
    // Passing std::nullopt as the default lets a caller tell a missing text from a stored one.
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) override;

    void SetBool(std::string_view key, bool value) override;
    void SetInt(std::string_view key, int value) override;
    void SetLong(std::string_view key, int64_t value) override;
    void SetULong(std::string_view key, uint64_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetDouble(std::string_view key, double value) override;
    void SetString(std::string_view key, std::optional<std::string> value) override;

    // Load and Save call back before they return, so a caller must be ready for the answer inside
    // the call.
    void Load(DOnLoadSaveResult onResult) override;
    void Save(DOnLoadSaveResult onResult) override;
};

} // namespace BrellowEngine
