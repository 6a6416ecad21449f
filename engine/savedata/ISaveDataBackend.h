#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/DateTime.h"

namespace BrellowEngine {

/// The answer of a load or save, given exactly once, at once or later.
using DOnLoadSaveResult = Callback<bool>;

/// A place where the values of save-data groups live. Keys are full keys: the group has put its prefix in front.
/// A getter answers its default for an absent key, and a setter makes the value readable at once.
class ISaveDataBackend {
public:
    virtual ~ISaveDataBackend() = default;

    virtual std::string _pSaveDataBackendId() const = 0;
    virtual bool _pIsAccessible() const = 0;
    /// Raised when `_pIsAccessible` may have changed. A backend that is always accessible has none, and throws.
    virtual Event<>& _pOnAccessibleStateChanged() = 0;

    virtual bool HasKey(std::string_view key) = 0;

    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual int64_t GetLong(std::string_view key, int64_t defaultValue) = 0;
    virtual uint64_t GetULong(std::string_view key, uint64_t defaultValue) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual double GetDouble(std::string_view key, double defaultValue) = 0;
    virtual std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) = 0;

    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetLong(std::string_view key, int64_t value) = 0;
    virtual void SetULong(std::string_view key, uint64_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetDouble(std::string_view key, double value) = 0;
    virtual void SetString(std::string_view key, std::optional<std::string> value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;

    virtual void Load(DOnLoadSaveResult onResult) = 0;
    virtual void Save(DOnLoadSaveResult onResult) = 0;
};

using SaveDataBackendPtr = std::shared_ptr<ISaveDataBackend>;

/// Date-times on any backend, kept as text in whole seconds.
namespace SaveDataBackendExtensions {

DateTime GetDateTime(ISaveDataBackend& backend, std::string_view key, DateTime defaultValue);
void SetDateTime(ISaveDataBackend& backend, std::string_view key, DateTime value);
/// Stores the date alone, which reads back as its midnight.
void SetDate(ISaveDataBackend& backend, std::string_view key, DateTime value);

} // namespace SaveDataBackendExtensions

} // namespace BrellowEngine
