/*
 * Checks cached preference values and the text forms in which wider types are stored. The cached
 * value is compared with the store beneath it, both in one run and after a process is killed. The
 * typed helpers are read back under the wrong type as well, to show when the default is used.
 */
#include "engine/lifecycle/prefs/PlayerPrefsValue.h"
#include "tests/support/Restarts.h"
#include "tests/support/World.h"

using namespace BrellowEngine;

namespace {

TEST(PlayerPrefsValue, CachesWritesOnlyChangesAndFallsBackToItsDefault)
{
    int writes = 0;
    const auto write = [&](const std::string& key, int number) { ++writes, Store::SetInt(key, number); };
    PlayerPrefsValue<int> value("K", Store::GetInt, write, [] { return 7; });
    // Reading the default must not write it, so the key stays absent.
    EXPECT_EQ(value._pValue(), 7);
    EXPECT_FALSE(Store::Has("K"));

    value._pValue(3);
    value._pValue(3);
    // Changed behind the cache, so the value still reads 3. The repeated set above did not write
    // either.
    Store::SetInt("K", 4);
    EXPECT_EQ(value._pValue(), 3);
    EXPECT_EQ(writes, 1);

    // Clears the cache along with the key; otherwise 3 would still be returned.
    value.Delete();
    EXPECT_EQ(value._pValue(), 7);
    EXPECT_FALSE(Store::Has("K"));
}

TEST(PlayerPrefsValue, SurvivesAKillOnlyWhenItSavesOnSet)
{
    Restarts restarts;
    restarts.RunUntilKilled([&] {
        World world(restarts.Folder());
        PlayerPrefsValue<int>("flushed", Store::GetInt, Store::SetInt, 0, true)._pValue(1);
        PlayerPrefsValue<int>("held", Store::GetInt, Store::SetInt, 0, false)._pValue(1);
        // Ends the process without the saving of an orderly quit, so only the value flushed on set
        // survives.
        Restarts::Kill();
    });
    restarts.Run([&] {
        World world(restarts.Folder());
        EXPECT_THAT(Store::Keys(), testing::ElementsAre("flushed"));
    });
}

TEST(PlayerPrefsUtils, StoresOneExactFormAndReadsRubbishAsTheDefault)
{
    using Utils = PlayerPrefsUtils;
    const DateTime time(2031, 2, 3, 16, 5, 6, 700);
    // The sum is not exactly 0.3 and needs 17 significant digits to be read back unchanged.
    Utils::SetDouble("double", 0.1 + 0.2);
    Utils::SetLong("long", INT64_MIN);
    Utils::SetULong("ulong", UINT64_MAX);
    Utils::SetDecimal("decimal", 1234567890.12345678L);
    Utils::SetDateTime("time", time);
    Utils::SetDate("date", time);

    EXPECT_EQ(Store::GetString("double"), "0.30000000000000004");
    EXPECT_EQ(Store::GetString("time"), "2031-02-03 16:05:06");
    EXPECT_EQ(Utils::GetDouble("double"), 0.1 + 0.2);
    EXPECT_EQ(Utils::GetLong("long"), INT64_MIN);
    EXPECT_EQ(Utils::GetULong("ulong"), UINT64_MAX);
    EXPECT_EQ(Utils::GetDecimal("decimal"), 1234567890.12345678L);
    // The stored form has no fraction, so the 700 milliseconds are lost.
    EXPECT_EQ(Utils::GetDateTime("time"), time.WholeSeconds());
    EXPECT_EQ(Utils::GetDateTime("date"), time.Date());

    // Date text starts with digits but is not a number as a whole, so the default 5 is returned,
    // not 2031.
    EXPECT_EQ(Utils::GetLong("time", 5), 5);
    EXPECT_EQ(Utils::GetDateTime("double", time), time);
    EXPECT_TRUE(Utils::GetBool("time", true));
}

} // namespace
