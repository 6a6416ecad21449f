#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// File operations. Those that answer a flag never throw.
namespace BrellowEngine::FileHelper {

using Path = std::filesystem::path;
using EntryAction = std::function<void(const Path& entry)>;
/// Without one, every entry matches.
using EntryMatch = std::function<bool(const Path& entry)>;
/// May edit the lines; answers how many further lines to skip, or -1 to see the same index again.
using DForEachLineAction = std::function<int(std::vector<std::string>& lines, int lineIdx)>;
/// Answers whether to copy the file, and may rename the copy.
using DDirectoryCopyFilter = std::function<bool(std::string& filename)>;

void EnsureContainingDirectoryExists(const Path& filePath);
bool WriteTextFile(const Path& filePath, std::string_view fileContents);
bool WriteTextFile(const Path& filePath, std::span<const std::string> fileLines);

// One level only. A missing directory has no entries.
void ForEachFileInDirectory(const Path& dirPath, const EntryAction& action, const EntryMatch& match = {});
void ForEachFile(std::span<const Path> fileInfos, const EntryAction& action, const EntryMatch& match = {});
void ForEachSubDirectory(const Path& dirPath, const EntryAction& action, const EntryMatch& match = {});
void ForEachDirectory(std::span<const Path> dirInfos, const EntryAction& action, const EntryMatch& match = {});

/// Given a `saveFilePath`, writes the edited lines there.
void ForEachLine(const Path& filePath, const DForEachLineAction& lineAction, const Path& saveFilePath = {});

std::string AddLocalFileUrlScheme(std::string_view absolutePath);
/// Skips empty parts; an absolute part starts afresh.
std::string CombinePaths(std::initializer_list<std::string_view> paths);

/// A file that is missing from an existing directory counts as deleted.
bool SafeDeleteFile(const Path& file);
bool SafeDeleteDirectory(const Path& dir, bool recursive);
// Neither of these two overwrites.
bool SafeCopyFile(const Path& fromFile, const Path& toFile);
bool SafeMoveFile(const Path& fromFile, const Path& toFile);
/// Replaces the target whole. When the move fails, both directories are as they were.
bool SafeMoveDirectory(const Path& fromDir, const Path& toDir);
/// Files that the target has already stay behind; subdirectories replace their namesakes.
void SafeMoveDirectoryContents(const Path& sourceDirName, const Path& destDirName);
void DirectoryCopy(const Path& sourceDirName, const Path& destDirName, bool copySubDirs,
                   const DDirectoryCopyFilter& filter = {});

} // namespace BrellowEngine::FileHelper
