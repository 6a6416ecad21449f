/*
 * Keeps dates in a backend as text; a text that fails to parse reads back as the caller's default.
 */
#include "engine/savedata/ISaveDataBackend.h"

namespace BrellowEngine::SaveDataBackendExtensions {

DateTime GetDateTime(ISaveDataBackend& backend, std::string_view key, DateTime defaultValue)
{
    return DateTime::Parse(backend.GetString(key, std::nullopt).value_or("")).value_or(defaultValue);
}

void SetDateTime(ISaveDataBackend& backend, std::string_view key, DateTime value)
{
    backend.SetString(key, value.ToString());
}

void SetDate(ISaveDataBackend& backend, std::string_view key, DateTime value)
{
    // The pattern has no time of day, so only the date is kept.
    backend.SetString(key, value.ToString("yyyy-MM-dd"));
}

} // namespace BrellowEngine::SaveDataBackendExtensions
