#pragma once

#include "platform/base/Files.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The folder that the game's content is read from. Paths are relative to it, and cannot leave it.
namespace Platform::ContentPack {

/// By default `../share/velmor/content`, seen from the running program.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

/// Where the file would be; none for a path that is absolute or climbs out of the pack.
std::optional<std::filesystem::path> Resolve(std::string_view path);
bool Exists(std::string_view path);
/// The file's bytes.
std::optional<std::string> Read(std::string_view path);
/// The same for a file that may be no larger than `limit` bytes.
Files::Reading Read(std::string_view path, size_t limit);
/// The files in a folder and below it, as sorted paths from the root.
std::vector<std::string> List(std::string_view folder);

/// Adds a file that exists only in memory, ahead of any on disk: what the build generates, or what a test needs.
void Provide(std::string path, std::string bytes);

} // namespace Platform::ContentPack
