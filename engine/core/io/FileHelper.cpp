#include "engine/core/io/FileHelper.h"

#include "engine/core/Prelude.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace BrellowEngine::FileHelper {

namespace {

namespace fs = std::filesystem;

std::string JoinLines(std::span<const std::string> lines)
{
    return lines.empty() ? "" : Text::Join(lines, "\n") + '\n';
}

/// Listed in full before anything is done to them, as actions move and delete entries.
std::vector<Path> List(const Path& directory, fs::file_type type)
{
    std::vector<Path> entries;
    if (!fs::is_directory(directory))
        return entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (entry.status().type() == type)
            entries.push_back(entry.path());
    }
    return entries;
}

void CreateParent(const Path& path)
{
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
}

bool LoggingFailure(const std::function<void()>& operation)
{
    try {
        operation();
        return true;
    } catch (const fs::filesystem_error& error) {
        Log::Info(error.what());
        return false;
    }
}

Path Resolve(const Path& directory)
{
    const Path resolved = fs::weakly_canonical(fs::absolute(directory));
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

bool IsWithin(const Path& inner, const Path& outer)
{
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

/// The old directory is deleted only once the new one stands in its place.
bool ReplaceDirectory(const Path& from, const Path& to)
{
    Path old = to;
    while (fs::exists(old))
        old += ".old";
    fs::rename(to, old);

    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        fs::rename(old, to);
        return false;
    }
    fs::remove_all(old, error);
    return true;
}

} // namespace

void EnsureContainingDirectoryExists(const Path& filePath)
{
    try {
        CreateParent(filePath);
    } catch (const fs::filesystem_error&) {
        Log::Warning("[FileHelper] EnsureDirectoryExists: Failed to create directory: {}",
                     filePath.parent_path().string());
    }
}

bool WriteTextFile(const Path& filePath, std::string_view fileContents)
{
    EnsureContainingDirectoryExists(filePath);
    try {
        Files::Write(filePath, fileContents);
        return true;
    } catch (const fs::filesystem_error&) {
        Log::Warning("[FileHelper] WriteTextFile: Failed to write file:{}", filePath.string());
        return false;
    }
}

bool WriteTextFile(const Path& filePath, std::span<const std::string> fileLines)
{
    return WriteTextFile(filePath, JoinLines(fileLines));
}

void ForEachFileInDirectory(const Path& dirPath, const EntryAction& action, const EntryMatch& match)
{
    ForEachFile(List(dirPath, fs::file_type::regular), action, match);
}

void ForEachFile(std::span<const Path> fileInfos, const EntryAction& action, const EntryMatch& match)
{
    for (const Path& entry : fileInfos) {
        if (!match || match(entry))
            action(entry);
    }
}

void ForEachSubDirectory(const Path& dirPath, const EntryAction& action, const EntryMatch& match)
{
    ForEachDirectory(List(dirPath, fs::file_type::directory), action, match);
}

void ForEachDirectory(std::span<const Path> dirInfos, const EntryAction& action, const EntryMatch& match)
{
    ForEachFile(dirInfos, action, match);
}

void ForEachLine(const Path& filePath, const DForEachLineAction& lineAction, const Path& saveFilePath)
{
    std::vector<std::string> lines;
    try {
        lines = Text::Lines(Files::ReadText(filePath));
    } catch (const fs::filesystem_error&) {
        Log::Error("Failed to read file: {}", filePath.string());
        throw;
    }

    for (int64_t index = 0; lineAction && index < std::ssize(lines); ++index)
        index += lineAction(lines, static_cast<int>(index));
    if (!saveFilePath.empty())
        Files::Write(saveFilePath, JoinLines(lines));
}

std::string AddLocalFileUrlScheme(std::string_view absolutePath)
{
    return fmt::format("{}{}", absolutePath.starts_with('/') ? "file://" : "file:///", absolutePath);
}

std::string CombinePaths(std::initializer_list<std::string_view> paths)
{
    Path combined;
    for (std::string_view part : paths) {
        if (!part.empty())
            combined /= part;
    }
    return combined.string();
}

bool SafeDeleteFile(const Path& file)
{
    std::error_code error;
    if (fs::is_directory(file, error) || !fs::is_directory(fs::absolute(file, error).parent_path(), error))
        return false;
    fs::remove(file, error);
    return !error;
}

bool SafeDeleteDirectory(const Path& dir, bool recursive)
{
    std::error_code error;
    if (!fs::is_directory(dir, error))
        return false;
    if (recursive)
        fs::remove_all(dir, error);
    else
        fs::remove(dir, error);
    return !error;
}

bool SafeCopyFile(const Path& fromFile, const Path& toFile)
{
    return LoggingFailure([&] {
        CreateParent(toFile);
        fs::copy_file(fromFile, toFile);
    });
}

bool SafeMoveFile(const Path& fromFile, const Path& toFile)
{
    return LoggingFailure([&] {
        CreateParent(toFile);
        // A link, unlike a rename, refuses an existing target. Between file systems it takes a copy.
        std::error_code cannotLink;
        fs::create_hard_link(fromFile, toFile, cannotLink);
        if (cannotLink)
            fs::copy_file(fromFile, toFile);
        fs::remove(fromFile);
    });
}

bool SafeMoveDirectory(const Path& fromDir, const Path& toDir)
{
    try {
        const Path from = Resolve(fromDir);
        const Path to = Resolve(toDir);
        if (!fs::is_directory(from) || IsWithin(from, to) || IsWithin(to, from))
            return false;
        fs::create_directories(to);
        return ReplaceDirectory(from, to);
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

void SafeMoveDirectoryContents(const Path& sourceDirName, const Path& destDirName)
{
    if (!fs::is_directory(sourceDirName))
        return;
    fs::create_directories(destDirName);
    ForEachFileInDirectory(sourceDirName, [&](const Path& file) { SafeMoveFile(file, destDirName / file.filename()); });
    ForEachSubDirectory(sourceDirName, [&](const Path& dir) { SafeMoveDirectory(dir, destDirName / dir.filename()); });
}

void DirectoryCopy(const Path& sourceDirName, const Path& destDirName, bool copySubDirs,
                   const DDirectoryCopyFilter& filter)
{
    if (!fs::is_directory(sourceDirName))
        return;
    // Listed first, or a target inside the source would be copied into itself.
    const std::vector<Path> subDirectories = List(sourceDirName, fs::file_type::directory);
    fs::create_directories(destDirName);

    ForEachFileInDirectory(sourceDirName, [&](const Path& file) {
        std::string name = file.filename();
        if (!filter || filter(name))
            fs::copy_file(file, destDirName / name, fs::copy_options::overwrite_existing);
    });
    if (copySubDirs)
        ForEachDirectory(subDirectories,
                         [&](const Path& dir) { DirectoryCopy(dir, destDirName / dir.filename(), true, filter); });
}

} // namespace BrellowEngine::FileHelper
