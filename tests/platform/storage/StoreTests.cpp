/*
 * Puts the preference store through restarts, kills, full disks, missing permissions and damaged
 * files, and checks what the next start finds. Each lambda handed to the Restarts member plays one
 * run of the program, and the runs of a test share one folder, so what passes between them is what
 * reached the disk. Tests first save a known number of gems, then bring about a fault, then open
 * again and compare both the number and what Open reports.
 */
#include "platform/base/Files.h"
#include "platform/storage/Store.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Restarts.h"

#include <cmath>
#include <gmock/gmock.h>

using namespace Platform;
using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

namespace {

// Holds the folder that the runs of one test share, with helpers for the two usual runs: one that
// saves and one that checks.
class StoreTest : public testing::Test {
protected:
    const fs::path& Folder() const { return restarts.Folder(); }
    fs::path File() const { return Folder() / "prefs.sqlite"; }

    // A whole run of its own, which matters beyond the value: opening a sound file also sets the
    // last good copy, so a second call leaves the earlier number in that copy and the new one in
    // the main file.
    void SaveGems(int gems)
    {
        restarts.Run([&] {
            Store::Open(Folder());
            Store::SetInt("gems", gems);
            EXPECT_TRUE(Store::Flush());
        });
    }

    // Clean means that Open returned nullopt, with no recovery to tell the player about. The
    // default of -1 tells a missing key from any number that the tests save.
    void ExpectCleanStartWithGems(int gems)
    {
        restarts.Run([&] {
            EXPECT_EQ(Store::Open(Folder()), std::nullopt);
            EXPECT_EQ(Store::GetInt("gems", -1), gems);
        });
    }

    Restarts restarts;
};

} // namespace

TEST_F(StoreTest, KeepsWhatWasFlushedWithItsType)
{
    // The explicit length of 25 keeps the NUL and the byte after it; without it the string would
    // end after 23 characters. Quotes, NUL and a byte that is not valid UTF-8 must come back
    // unchanged, as key and as value.
    const std::string awkward("'); DROP TABLE prefs;--\0\xFF", 25);
    restarts.Run([&] {
        Store::Open(Folder());
        Store::SetInt("deleted", 1);
        Store::SetInt("digits", 7);
        // This flush puts both keys on disk first, so that the next one has a stored entry to
        // remove and one to change from int to string.
        Store::Flush();
        Store::Delete("deleted");
        Store::SetString("digits", "007");
        Store::SetInt("int", INT32_MIN);
        Store::SetFloat("float", 3);
        Store::SetFloat("nan", NAN);
        Store::SetString("", "");
        Store::SetString(awkward, awkward);
        Store::Flush();
        // The run ends without another flush, so this key must be missing from the list that the
        // next run reads.
        Store::SetInt("unflushed", 1);
    });
    restarts.Run([&] {
        Store::Open(Folder());
        // Keys come sorted by bytes: the empty key first, then the awkward one, whose quote sorts
        // before letters.
        EXPECT_THAT(Store::Keys(), testing::ElementsAre("", awkward, "digits", "float", "int", "nan"));
        EXPECT_EQ(Store::GetString("digits"), "007");
        EXPECT_EQ(Store::GetInt("int"), INT32_MIN);
        EXPECT_EQ(Store::GetFloat("float"), 3);
        // Types are not converted: an int asked of a stored float gives the default, although 3
        // would fit.
        EXPECT_EQ(Store::GetInt("float", -1), -1);
        EXPECT_TRUE(std::isnan(Store::GetFloat("nan")));
        EXPECT_EQ(Store::GetString("", "missing"), "");
        EXPECT_EQ(Store::GetString(awkward), awkward);

        // Writing the value already stored, or deleting a key that is absent, is no change and
        // must not cause a write.
        Store::SetFloat("float", 3);
        Store::Delete("deleted");
        EXPECT_FALSE(Store::HasUnflushedChanges());
    });
}

TEST_F(StoreTest, KeepsItsLastFlushWhenKilledInTheMiddleOfTheNext)
{
    SaveGems(5);
    const std::string before = Files::Read(File());
    restarts.RunUntilKilled([&] {
        Store::Open(Folder());
        Store::SetInt("gems", 6);
        // The value alone is larger than the 200,000 bytes allowed below, so the flush is bound to
        // hit the limit partway.
        Store::SetString("park", std::string(500'000, 'x'));
        KillWhenFileExceeds(200'000);
        Store::Flush();
    });
    // Compares just the stretch that the old file had. If those bytes were unchanged, the kill
    // came before old content was overwritten, and the check below would pass without having
    // tested any recovery.
    ASSERT_NE(Files::Read(File()).substr(0, before.size()), before) << "The kill must leave the file half written";
    ExpectCleanStartWithGems(5);
}

TEST_F(StoreTest, ReportsAFullDiskAndSavesOnceThereIsRoom)
{
    SaveGems(5);
    restarts.Run([&] {
        LogCapture log;
        Store::Open(Folder());
        Store::SetInt("gems", 6);
        Store::SetString("park", std::string(500'000, 'x'));
        LimitFileSize(200'000);
        // A failed flush returns false and logs one error, but keeps the changes pending: the
        // second flush writes them without their being set again.
        EXPECT_FALSE(Store::Flush());
        EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("could not be saved")));
        LiftFileSizeLimit();
        EXPECT_TRUE(Store::Flush());
    });
    ExpectCleanStartWithGems(6);
}

TEST_F(StoreTest, RefusesAReadOnlyFolderOrFileAndLeavesTheSaveAlone)
{
    SaveGems(5);
    // A read-only folder matters even when the file is writable, since SQLite creates its journal
    // beside the database. Open must refuse at once instead of failing at a later flush.
    for (const fs::path& path : {Folder(), File()}) {
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
        restarts.Run([&] {
            // Comes before Open because a superuser can write in spite of a missing write bit, and
            // Open would then succeed.
            ObeyPermissions();
            EXPECT_THAT([&] { Store::Open(Folder()); }, ThrowsMessage<StoreError>(HasSubstr(Folder())));
            EXPECT_FALSE(Store::IsOpen());
        });
        // Given back before the check, which opens the store in earnest and would otherwise be
        // refused as well.
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        ExpectCleanStartWithGems(5);
    }
}

TEST_F(StoreTest, SetsADamagedFileAsideAndGoesOnFromTheLastGoodStart)
{
    // The second run copies the file as it finds it, with 5, before it writes 6. Recovery
    // therefore gives 5, not 6.
    SaveGems(5);
    SaveGems(6);
    const std::string good = Files::Read(File());
    // Plain text, an empty file, a file cut in half, and one of full length with 64 bytes
    // overwritten from offset 4096. The last keeps its SQLite header, so it takes more than a look
    // at the start of the file to notice.
    const std::string damages[] = {"not a database at all", "", good.substr(0, good.size() / 2),
                                   std::string(good).replace(4096, 64, 64, '\xFF')};
    // Each pass damages the file that the pass before had restored, so the good copy has to
    // survive being used four times.
    for (const std::string& damaged : damages) {
        Files::Write(File(), damaged);
        restarts.Run([&] {
            EXPECT_THAT(Store::Open(Folder()), Optional(HasSubstr("last good start")));
            EXPECT_EQ(Store::GetInt("gems"), 5);
        });
    }
    // Damaged files are kept byte for byte and numbered from 1 in the order they were found; none
    // may replace an earlier one.
    for (size_t i = 0; i < std::size(damages); ++i)
        EXPECT_EQ(Files::Read(Folder() / fmt::format("prefs.damaged-{}.sqlite", i + 1)), damages[i]);
    ExpectCleanStartWithGems(5);
}

TEST_F(StoreTest, StartsAfreshWhenTheCopyIsDamagedToo)
{
    Files::Write(File(), "not a database at all");
    Files::Write(Folder() / "prefs.last-good.sqlite", "nor is this one");
    restarts.Run([&] { EXPECT_THAT(Store::Open(Folder()), Optional(HasSubstr("afresh"))); });
    // The copy is set aside after the main file, hence number 2. Neither is thrown away, though
    // both are useless to the store.
    EXPECT_EQ(Files::Read(Folder() / "prefs.damaged-2.sqlite"), "nor is this one");
    SaveGems(1);
    ExpectCleanStartWithGems(1);
}

TEST_F(StoreTest, ADeletedFileIsANewGame)
{
    SaveGems(5);
    SaveGems(6);
    // Just the main file goes. A copy with 5 is still there from the second run, and must not be
    // brought back: a missing file counts as a wish to start over, not as damage.
    fs::remove(File());
    ExpectCleanStartWithGems(-1);
}

TEST_F(StoreTest, RefusesASecondProcessUntilTheFirstHasGone)
{
    restarts.RunUntilKilled([&] {
        Store::Open(Folder());
        // Nested on purpose: the outer run still holds the store open while the inner one tries.
        // Being refused must not disturb the first, which goes on to save 5.
        restarts.Run([&] {
            EXPECT_THAT([&] { Store::Open(Folder()); }, ThrowsMessage<StoreError>(HasSubstr("already running")));
        });
        Store::SetInt("gems", 5);
        Store::Flush();
        // The first process ends without closing the store. Whatever marks it as running must
        // vanish with it, or the next start would be refused.
        Restarts::Kill();
    });
    ExpectCleanStartWithGems(5);
}
