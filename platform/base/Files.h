#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's folders, and whole files. Failures throw `std::filesystem::filesystem_error`.
namespace Platform::Files {

/// Where saves live: `~/.local/share/velmor`, or as XDG says. It may not exist yet.
std::filesystem::path DataFolder();
/// Where files live that can be fetched again: `~/.cache/velmor`, or as XDG says. It may not exist yet.
std::filesystem::path CacheFolder();
/// Puts the data in that folder and the cache in its subfolder `cache`, instead of the user's folders.
void SetDataFolder(const std::filesystem::path& folder);

/// Whether there is such a file; false for a folder. Never throws.
bool Exists(const std::filesystem::path& file);

/// A file as the listing of its folder found it.
struct FileInFolder {
    std::string name;
    uintmax_t bytes = 0;
    std::filesystem::file_time_type lastWrite;
};

/// The files directly inside the folder, in no order, with one look at each: a folder of many files lists quickly.
/// Empty when the folder cannot be read. Never throws.
std::vector<FileInFolder> ListFiles(const std::filesystem::path& folder);
/// What a file takes of the folder's disk, at the least: the blocks of its file system come whole, so that even a
/// file of one byte takes one. 4096 bytes, as nearly everywhere, when the disk does not say.
uintmax_t BlockSize(const std::filesystem::path& folder);

/// What a read within a limit found.
struct Reading {
    /// None when the file cannot be read, or is too large.
    std::optional<std::string> bytes;
    /// The file holds more than the limit. It was read no further than one byte past it, and never held whole.
    bool isTooLarge = false;
};

/// The file's bytes.
std::string Read(const std::filesystem::path& file);
/// None when it cannot be read.
std::optional<std::string> TryRead(const std::filesystem::path& file);
/// The same for a file that may be no larger than `limit` bytes, however large it claims or turns out to be.
Reading TryRead(const std::filesystem::path& file, size_t limit);
/// The file's first `atMost` bytes, without a leading byte-order mark, which counts towards them.
std::string ReadText(const std::filesystem::path& file, size_t atMost = SIZE_MAX);

/// Creates or replaces the file, and its folder if need be. Whatever happens, the file holds either all of the old
/// bytes or all of the new ones.
void Write(const std::filesystem::path& file, std::string_view bytes);
/// Adds to the end of a log or journal, creating it and its folder if need be.
void Append(const std::filesystem::path& file, std::string_view bytes);

} // namespace Platform::Files
