#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

/// Why the store could not be opened, in words for the player.
class StoreError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The persistent key-value store. It lives in memory, and `Flush` makes the changes durable. Until it is opened it
/// has no file behind it, which suits most tests.
namespace Store {

using Value = std::variant<int, float, std::string>;

/// Replaces the contents with those of `prefs.sqlite` in that folder, and keeps other processes out of the folder.
/// A damaged file is set aside and the copy of the last good start is used; the result then tells the player so.
/// Throws `StoreError` when the folder is in use or cannot be written.
std::optional<std::string> Open(const std::filesystem::path& folder);
/// Lets go of the folder and empties the memory, without a flush.
void Close();
bool IsOpen();

bool Has(std::string_view key);
/// Null when there is no such key; valid until the next change.
const Value* Find(std::string_view key);
/// In alphabetical order.
std::vector<std::string> Keys();

// A key that is missing, or holds another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);

/// Writes the changed keys, all or none. A failure is logged as an error, and the next flush tries them again.
bool Flush();
bool HasUnflushedChanges();

} // namespace Store
} // namespace Platform
