/*
 * Checks that a write either takes full effect or leaves the old file, that a bounded read tells
 * "too large" from "not readable", and where the data and cache folders lie. The failing and the
 * killed write run inside callbacks given to Restarts, and the surviving file is read after both.
 * The folder test changes environment variables and the data folder, which are state of the
 * process.
 */
#include "platform/base/Files.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/Restarts.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace Platform;
namespace fs = std::filesystem;

TEST(Files, AWriteThatFailsOrIsKilledLeavesTheOldFile)
{
    Restarts restarts;
    // 255 bytes is the longest name that common Linux file systems take, so a temporary name made
    // by lengthening this one would fail.
    const fs::path file = restarts.Folder() / "new" / std::string(255, 'n');
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string old("a\0b", 3);
    Files::Write(file, old);

    restarts.Run([&] {
        LimitFileSize(50'000);
        EXPECT_THROW(Files::Write(file, std::string(100'000, 'x')), fs::filesystem_error);
        // One entry means that the failed write left no partial file beside the old one.
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
    });
    restarts.RunUntilKilled([&] {
        KillWhenFileExceeds(50'000);
        Files::Write(file, std::string(100'000, 'x'));
    });
    EXPECT_EQ(Files::Read(file), old);
    EXPECT_EQ(Files::TryRead(file.parent_path()), std::nullopt);
}

TEST(Files, AReadWithinALimitTellsAFileThatIsTooLargeFromOneThatFits)
{
    const TemporaryFolder folder;
    Files::Write(folder / "empty", "");
    Files::Write(folder / "ten", "0123456789");
    // The limit is inclusive: ten bytes fit within 10 but not within 9. A missing file and a
    // folder give no bytes either, yet are not too large.
    const struct {
        fs::path file;
        size_t limit;
        std::optional<std::string> bytes;
        bool isTooLarge;
    } cases[] = {
        {folder / "ten", 10, "0123456789", false},
        {folder / "ten", 9, std::nullopt, true},
        {folder / "ten", SIZE_MAX, "0123456789", false},
        {folder / "empty", 0, "", false},
        {folder / "ten", 0, std::nullopt, true},
        {folder / "missing", 10, std::nullopt, false},
        {folder.Path(), 10, std::nullopt, false},
        // Endless: it would never end, nor fit in memory, if it were read whole.
        {"/dev/zero", 1 << 20, std::nullopt, true},
    };
    for (const auto& [file, limit, bytes, isTooLarge] : cases) {
        const Files::Reading reading = Files::TryRead(file, limit);
        EXPECT_EQ(reading.bytes, bytes) << file << " within " << limit;
        EXPECT_EQ(reading.isTooLarge, isTooLarge) << file << " within " << limit;
    }
}

TEST(Files, FoldersFollowXdgUnlessOneIsChosen)
{
    setenv("HOME", "/home/keeper", 1);
    // The XDG rules accept only absolute paths, so the data folder falls back to the one under
    // HOME.
    setenv("XDG_DATA_HOME", "relative/paths/are/ignored", 1);
    setenv("XDG_CACHE_HOME", "/fast", 1);
    EXPECT_EQ(Files::DataFolder(), "/home/keeper/.local/share/velmor");
    EXPECT_EQ(Files::CacheFolder(), "/fast/velmor");

    Files::SetDataFolder("/saves");
    // The chosen folder wins even though XDG_CACHE_HOME is still set.
    EXPECT_EQ(Files::CacheFolder(), "/saves/cache");
}
