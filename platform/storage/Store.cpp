/*
 * Holds the saved values in memory and notes which keys changed, so that a flush hands only those
 * to the file. Opening locks the folder and loads the file; if that is damaged it tries the safety
 * copy, and after that starts empty. A load that succeeds is followed by a fresh safety copy for
 * the next start. Getters and setters touch only memory, so they work with or without an open
 * file.
 */
#include "platform/storage/Store.h"

#include "platform/base/FileDescriptor.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/storage/StoreFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace Platform::Store {
namespace {

namespace fs = std::filesystem;

constexpr const char* FileName = "prefs.sqlite";
constexpr const char* CopyName = "prefs.last-good.sqlite";

struct State {
    StoreFile::Values values;
    // Keys set or deleted since the last flush. One that is here but not in `values` stands for a
    // deletion: after `SetInt("coins", 5)` and `Delete("coins")`, the flush removes the row
    // "coins".
    StoreFile::Keys changed;
    std::optional<FileDescriptor> lock;
    std::optional<StoreFile> file;
};

// Never destroyed, so that objects with static storage can use the store as they come and go.
State& state()
{
    static State& instance = *new State;
    return instance;
}

template <class T>
const T* FindAs(std::string_view key)
{
    // `std::get_if` gives null for a null pointer as well as for another type, so a missing key
    // needs no test of its own.
    return std::get_if<T>(Find(key));
}

void Set(std::string_view key, Value value)
{
    // The comparison covers the type too, so the int 1 in place of the float 1 is a change. NaN
    // never equals itself, so setting it again marks the key each time.
    if (const Value* old = Find(key); old && *old == value)
        return;
    state().changed.emplace(key);
    state().values.insert_or_assign(std::string(key), std::move(value));
}

void Lock(const fs::path& folder)
{
    fs::create_directories(folder);
    // Every flush makes a journal beside the file, so a writable file is not enough.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
        throw StoreError("the folder is read-only");
    // The descriptor stays in the state, so the lock lasts until `Close`. If it cannot be taken,
    // `Refuse` closes what was opened here.
    if (!state().lock.emplace(folder / "prefs.lock", O_RDWR | O_CREAT).TryLock())
        throw StoreError("the game is already running with that folder");
}

void Load(const fs::path& folder)
{
    StoreFile& file = state().file.emplace(folder / FileName);
    // Opening creates a missing file, so having no table can mean a new store or a save that lost
    // its contents. The copy tells them apart: `OpenFolder` removes it when the file is missing,
    // so a copy that is still here means damage. Without one, the empty write just creates the
    // table.
    if (!file.HasTable()) {
        if (Files::Exists(folder / CopyName))
            throw StoreFile::Damaged("the file is empty");
        file.Write({}, {});
    }
    state().values = file.Read();
}

/// Keeps the file's bytes and its journal under a name that is not taken. The file itself stays until it is replaced,
/// so that a start which is cut short here does not look like a deleted save to the next one.
fs::path SetAside(const fs::path& folder)
{
    // The database is closed before its file is copied and its journal moved.
    state().file.reset();
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = folder / fmt::format("prefs.damaged-{}.sqlite", number);
    Files::Write(aside, Files::Read(folder / FileName));
    // The journal must go along: left behind, SQLite could roll it back into the file that takes
    // this one's place.
    if (const fs::path journal = (folder / FileName) += "-journal"; fs::exists(journal))
        fs::rename(journal, fs::path(aside) += "-journal");
    return aside;
}

/// False when there is no copy, or it is damaged too.
bool LoadCopy(const fs::path& folder)
{
    if (!Files::Exists(folder / CopyName))
        return false;
    Files::Write(folder / FileName, Files::Read(folder / CopyName));
    try {
        Load(folder);
        return true;
    } catch (const StoreFile::Damaged&) {
        // The bad copy now sits under the main name, so it is set aside under the next free
        // number. It must also be removed as the copy, or the fresh start in `Recover` would take
        // its new, empty file for damage.
        SetAside(folder);
        fs::remove(folder / CopyName);
        return false;
    }
}

std::string Recover(const fs::path& folder, std::string_view problem)
{
    const fs::path aside = SetAside(folder);
    const bool restored = LoadCopy(folder);
    if (!restored) {
        fs::remove(folder / FileName);
        Load(folder);
    }
    return fmt::format("The saved game could not be read ({}) and was set aside as {}. {}", problem, aside.string(),
                       restored ? "The game goes on from the copy taken at its last good start."
                                : "There is no good copy, so the game starts afresh.");
}

void KeepCopy(const fs::path& folder)
{
    try {
        Files::Write(folder / CopyName, Files::Read(folder / FileName));
    } catch (const fs::filesystem_error& error) {
        Log::Warning("[Store] No safety copy of the saved game could be made: {}", error.code().message());
    }
}

std::optional<std::string> OpenFolder(const fs::path& folder)
{
    Lock(folder);
    // Deleting the file is how a player starts afresh. An empty file is different: it is damage.
    if (!fs::exists(folder / FileName))
        fs::remove(folder / CopyName);

    std::optional<std::string> notice;
    try {
        Load(folder);
    } catch (const StoreFile::Damaged& damage) {
        notice = Recover(folder, damage.what());
        Log::Warning("[Store] {}", *notice);
    }
    // Reached only after a load that succeeded, so a damaged file never overwrites the last good
    // copy. A failure to make the copy is only a warning.
    KeepCopy(folder);
    return notice;
}

[[noreturn]] void Refuse(const fs::path& folder, std::string_view reason)
{
    // A failed open may already hold the lock, the file or some values. This drops them, and the
    // store goes on as an empty one in memory.
    Close();
    throw StoreError(fmt::format("The saved game in {} cannot be opened: {}", folder.string(), reason));
}

} // namespace

std::optional<std::string> Open(const fs::path& folder)
{
    Close();
    try {
        return OpenFolder(folder);
    } catch (const fs::filesystem_error& error) {
        Refuse(folder, error.code().message());
    } catch (const StoreError& error) {
        Refuse(folder, error.what());
    }
}

void Close()
{
    // The file closes before the lock is released, so no other process gets the folder while the
    // database is still open.
    state().file.reset();
    state().lock.reset();
    state().values.clear();
    state().changed.clear();
}

bool IsOpen()
{
    return state().file.has_value();
}

bool Has(std::string_view key)
{
    return state().values.contains(key);
}

const Value* Find(std::string_view key)
{
    const auto entry = state().values.find(key);
    return entry == state().values.end() ? nullptr : &entry->second;
}

std::vector<std::string> Keys()
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : state().values)
        keys.push_back(key);
    return keys;
}

int GetInt(std::string_view key, int fallback)
{
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback)
{
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value)
{
    Set(key, value);
}
void SetFloat(std::string_view key, float value)
{
    Set(key, value);
}
void SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void Delete(std::string_view key)
{
    if (const auto entry = state().values.find(key); entry != state().values.end()) {
        state().changed.emplace(key);
        state().values.erase(entry);
    }
}

bool Flush()
{
    try {
        // Without a file there is nothing to write, yet the marks are cleared and the result is
        // true. After a failed write the early return keeps them for the next attempt.
        if (IsOpen() && HasUnflushedChanges())
            state().file->Write(state().values, state().changed);
    } catch (const StoreError& error) {
        Log::Error("[Store] The game could not be saved: {}", error.what());
        return false;
    }
    state().changed.clear();
    return true;
}

bool HasUnflushedChanges()
{
    return !state().changed.empty();
}

} // namespace Platform::Store
