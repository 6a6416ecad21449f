/*
 * Serves the pack's files from two sources: a map of files held in memory, which is asked first,
 * and the folder under the root. A path on its way to the disk goes through `Resolve`, while the
 * map is searched with the path just as given. All disk paths hang on the one root that `SetRoot`
 * replaces, so files read before and after that call may come from different folders.
 */
#include "platform/content/ContentPack.h"

#include "platform/base/Files.h"

#include <map>
#include <set>

namespace Platform::ContentPack {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string, std::less<>> provided;

fs::path& RootFolder()
{
    static fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/velmor/content";
    return root;
}

} // namespace

const fs::path& Root()
{
    return RootFolder();
}

void SetRoot(fs::path root)
{
    RootFolder() = std::move(root);
}

std::optional<fs::path> Resolve(std::string_view path)
{
    const fs::path relative = fs::path(path).lexically_normal();
    // Judged after normalising: "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b"
    // and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == ".." || path.find('\0') != path.npos)
        return std::nullopt;
    return Root() / relative;
}

bool Exists(std::string_view path)
{
    const std::optional<fs::path> file = Resolve(path);
    return provided.contains(path) || (file && Files::Exists(*file));
}

std::optional<std::string> Read(std::string_view path)
{
    Files::Reading reading = Read(path, SIZE_MAX);
    return std::move(reading.bytes);
}

Files::Reading Read(std::string_view path, size_t limit)
{
    if (const auto inMemory = provided.find(path); inMemory != provided.end()) {
        if (inMemory->second.size() > limit)
            return {.isTooLarge = true};
        return {.bytes = inMemory->second};
    }
    return Exists(path) ? Files::TryRead(*Resolve(path), limit) : Files::Reading();
}

std::vector<std::string> List(std::string_view folder)
{
    std::set<std::string> paths;
    // Given to the iterator so that a folder that is not there yields no entries instead of
    // throwing; files in memory are still added.
    std::error_code missing;
    if (const std::optional<fs::path> start = Resolve(folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(*start, missing))
            if (entry.is_regular_file())
                paths.insert(entry.path().lexically_relative(Root()).lexically_normal());
    for (const auto& [path, bytes] : provided)
        if (path.starts_with(std::string(folder) + '/'))
            paths.insert(path);
    return {paths.begin(), paths.end()};
}

void Provide(std::string path, std::string bytes)
{
    provided[std::move(path)] = std::move(bytes);
}

} // namespace Platform::ContentPack
