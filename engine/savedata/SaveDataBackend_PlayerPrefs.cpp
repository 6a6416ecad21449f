/*
 * Passes the backend calls on to the platform's static key-value store and keeps no state of its
 * own. Bool, 64-bit integers and double go through PlayerPrefsUtils, the other types straight to
 * Store; the getter and setter of a type must stay on the same route to find each other's values.
 * Setters change the store, and Save flushes it.
 */
#include "engine/savedata/SaveDataBackend_PlayerPrefs.h"

#include "engine/core/NotImplementedError.h"
#include "engine/lifecycle/prefs/PlayerPrefsUtils.h"
#include "platform/storage/Store.h"

namespace BrellowEngine {

Event<>& SaveDataBackend_PlayerPrefs::_pOnAccessibleStateChanged()
{
    // Accessibility never changes here, so there is no event to hand out, and asking for one
    // throws.
    throw NotImplementedError("PlayerPrefs is always accessible");
}

bool SaveDataBackend_PlayerPrefs::HasKey(std::string_view key)
{
    return Store::Has(key);
}

void SaveDataBackend_PlayerPrefs::DeleteKey(std::string_view key)
{
    Store::Delete(key);
}

bool SaveDataBackend_PlayerPrefs::GetBool(std::string_view key, bool defaultValue)
{
    return PlayerPrefsUtils::GetBool(key, defaultValue);
}

int SaveDataBackend_PlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    return Store::GetInt(key, defaultValue);
}

int64_t SaveDataBackend_PlayerPrefs::GetLong(std::string_view key, int64_t defaultValue)
{
    return PlayerPrefsUtils::GetLong(key, defaultValue);
}

uint64_t SaveDataBackend_PlayerPrefs::GetULong(std::string_view key, uint64_t defaultValue)
{
    return PlayerPrefsUtils::GetULong(key, defaultValue);
}

float SaveDataBackend_PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Store::GetFloat(key, defaultValue);
}

double SaveDataBackend_PlayerPrefs::GetDouble(std::string_view key, double defaultValue)
{
    return PlayerPrefsUtils::GetDouble(key, defaultValue);
}

std::optional<std::string> SaveDataBackend_PlayerPrefs::GetString(std::string_view key,
                                                                  std::optional<std::string> defaultValue)
{
    // Null both for a missing key and for one that holds another type, so a key written by SetInt
    // gives the default here.
    const auto* stored = std::get_if<std::string>(Store::Find(key));
    return stored ? *stored : defaultValue;
}

void SaveDataBackend_PlayerPrefs::SetBool(std::string_view key, bool value)
{
    PlayerPrefsUtils::SetBool(key, value);
}

void SaveDataBackend_PlayerPrefs::SetInt(std::string_view key, int value)
{
    Store::SetInt(key, value);
}

void SaveDataBackend_PlayerPrefs::SetLong(std::string_view key, int64_t value)
{
    PlayerPrefsUtils::SetLong(key, value);
}

void SaveDataBackend_PlayerPrefs::SetULong(std::string_view key, uint64_t value)
{
    PlayerPrefsUtils::SetULong(key, value);
}

void SaveDataBackend_PlayerPrefs::SetFloat(std::string_view key, float value)
{
    Store::SetFloat(key, value);
}

void SaveDataBackend_PlayerPrefs::SetDouble(std::string_view key, double value)
{
    PlayerPrefsUtils::SetDouble(key, value);
}

void SaveDataBackend_PlayerPrefs::SetString(std::string_view key, std::optional<std::string> value)
{
    // An absent value is written as text, not turned into a deletion.
    Store::SetString(key, value.value_or(""));
}

void SaveDataBackend_PlayerPrefs::Load(DOnLoadSaveResult onResult)
{
    // Nothing is read ahead, since each getter asks the store when it is called.
    onResult(true);
}

void SaveDataBackend_PlayerPrefs::Save(DOnLoadSaveResult onResult)
{
    const bool success = Store::Flush();
    if (!success)
        Log::Error("[SaveDataBackend_PlayerPrefs] Save: The store could not be written");
    // Answered on failure too, so that a save over several groups can finish.
    onResult(success);
}

} // namespace BrellowEngine
