/*
 * Finds the game's data and cache folders, and reads, lists, replaces and extends whole files in
 * any folder. Reads and writes go through a FileDescriptor that lives only for the one operation,
 * so no file stays open between calls. The one piece of shared state is the chosen data folder:
 * while it is empty, both folders come from the user's environment. Paths handed out before
 * SetDataFolder is called keep pointing to the old place.
 */
#include "platform/base/Files.h"

#include "platform/base/FileDescriptor.h"
#include "platform/base/Text.h"

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

fs::path chosenDataFolder;

fs::path UserFolder(const char* variable, const char* underHome)
{
    // Only an absolute path counts. With XDG_DATA_HOME=/data the result is /data/velmor; a
    // relative or empty value falls through to the home folder.
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/')
        return fs::path(folder) / "velmor";
    const char* home = std::getenv("HOME");
    // Without a HOME the current folder stands in, made absolute so that a later change of working
    // folder does not move a path already handed out.
    return fs::absolute(home && *home ? home : ".") / underHome / "velmor";
}

void CreateFolderOf(const fs::path& file)
{
    // A bare file name has no parent, and create_directories would fail on an empty path.
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
}

} // namespace

fs::path DataFolder()
{
    return chosenDataFolder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : chosenDataFolder;
}
fs::path CacheFolder()
{
    return chosenDataFolder.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : chosenDataFolder / "cache";
}
void SetDataFolder(const fs::path& folder)
{
    chosenDataFolder = fs::absolute(folder);
}

bool Exists(const fs::path& file)
{
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::vector<FileInFolder> ListFiles(const fs::path& folder)
{
    std::vector<FileInFolder> files;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing)
        return files;
    // Looked at from the open folder, so that the system need not walk the path again for each file.
    while (const dirent* entry = readdir(listing.get())) {
        struct stat status{};
        // The entry's type spares a look at what is known to be a folder. Some file systems do not
        // report it, so the mode decides in the end. A symbolic link is followed, and counts as
        // the file it leads to.
        if (entry->d_type == DT_DIR || fstatat(dirfd(listing.get()), entry->d_name, &status, 0) != 0 ||
            !S_ISREG(status.st_mode))
            continue;
        const std::chrono::sys_time<std::chrono::nanoseconds> written =
            std::chrono::sys_seconds(std::chrono::seconds(status.st_mtim.tv_sec)) +
            std::chrono::nanoseconds(status.st_mtim.tv_nsec);
        files.push_back({.name = entry->d_name,
                         .bytes = static_cast<uintmax_t>(status.st_size),
                         .lastWrite = std::chrono::file_clock::from_sys(written)});
    }
    return files;
}

uintmax_t BlockSize(const fs::path& folder)
{
    constexpr uintmax_t usualBlockSize = 4096;
    struct statvfs disk{};
    if (statvfs(folder.c_str(), &disk) != 0 || disk.f_frsize == 0)
        return usualBlockSize;
    return disk.f_frsize;
}

std::string Read(const fs::path& file)
{
    return FileDescriptor(file, O_RDONLY).ReadAll();
}

std::optional<std::string> TryRead(const fs::path& file)
{
    Reading reading = TryRead(file, SIZE_MAX);
    return std::move(reading.bytes);
}

// With a limit of 10 at most 11 bytes are read, and an 11th means too large. SIZE_MAX is passed on
// unchanged, since one more would wrap to 0 and read nothing.
Reading TryRead(const fs::path& file, size_t limit)
{
    // One byte more tells a file that is too large from one that just fits.
    const size_t atMost = limit == SIZE_MAX ? limit : limit + 1;
    try {
        std::string bytes = FileDescriptor(file, O_RDONLY).ReadAll(atMost);
        if (bytes.size() > limit)
            return {.isTooLarge = true};
        return {.bytes = std::move(bytes)};
    } catch (const fs::filesystem_error&) {
        return {};
    }
}

std::string ReadText(const fs::path& file, size_t atMost)
{
    return std::string(Text::WithoutByteOrderMark(FileDescriptor(file, O_RDONLY).ReadAll(atMost)));
}

// The new bytes go to a temporary file, which then takes the target's name in one step. It lies in
// the same folder because a rename cannot cross file systems, and carries the thread's id so that
// two threads writing there do not share it.
void Write(const fs::path& file, std::string_view bytes)
{
    CreateFolderOf(file);
    // Not named after the file, whose name may be as long as a name can be.
    const fs::path temporary = file.parent_path() / fmt::format(".writing-{}", gettid());
    try {
        // O_TRUNC clears what an interrupted write may have left under this name. O_NOFOLLOW makes
        // opening fail on a symbolic link instead of writing to the file it leads to.
        FileDescriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        output.Write(bytes);
        // Must come before the rename: otherwise a crash could leave the new name on bytes that
        // had not reached the disk.
        output.Sync();
        fs::rename(temporary, file);
    } catch (const fs::filesystem_error& error) {
        // A failed removal is ignored, so that the caller learns of the first error, reported
        // against the file it asked for.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw fs::filesystem_error("cannot write", file, error.code());
    }
}

void Append(const fs::path& file, std::string_view bytes)
{
    CreateFolderOf(file);
    // O_APPEND has the system move to the end at each write, so bytes that another writer added in
    // between are not overwritten.
    FileDescriptor(file, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

} // namespace Platform::Files
