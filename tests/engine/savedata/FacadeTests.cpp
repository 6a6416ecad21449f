/*
 * Exercises the facade as a whole: saving and loading over app opens and closes, exclusive access,
 * groups and the change of backends. The SaveRestart tests run code in separate runs that share
 * one folder, so that only what reached the disk can carry over. The SaveFacade tests stay in one
 * world and use MemoryBackend where an answer must fail or come late. InitOnLoad only prepares the
 * first load, which needs steps of the world before it happens.
 */
#include "engine/savedata/SaveDataFacade.h"
#include "engine/savedata/SaveDataGroup.h"
#include "platform/storage/StoreFile.h"
#include "tests/engine/savedata/MemoryBackend.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/Restarts.h"
#include "tests/support/World.h"

using namespace BrellowEngine;
using testing::ElementsAre;
using Facade = SaveDataFacade;
using SaveFacade = WorldTest;

TEST(SaveRestart, EveryTypeIsInTheFileAfterACloseAndIsReadBackByTheNextRun)
{
    const DateTime date(2031, 2, 3, 4, 5, 6);
    Restarts restarts;
    restarts.RunUntilKilled([&] {
        World world(restarts.Folder());
        Facade::InitOnLoad();
        world.Step(2);
        // The values are written inside the save handler, so they reach the file only if Suspend
        // raises the save event and flushes after the handlers have run.
        Facade::_pOnSave.Add([&] {
            Facade::SetBool("bool", true);
            Facade::SetInt("int", -7);
            Facade::SetLong("long", INT64_MIN);
            Facade::SetULong("ulong", UINT64_MAX);
            Facade::SetFloat("float", 0.1f);
            Facade::SetDouble("double", 0.1 + 0.2);
            // Dates are stored to the second, so the 700 milliseconds are dropped and the next run
            // reads exactly date.
            Facade::SetDateTime("date", date.AddMilliseconds(700));
            Facade::SetString("text", "Größe\nzwei", Facade::FindOrCreateSaveDataGroup("park"));
        });
        Application::Suspend();
        // Killing the run right after Suspend leaves no later shutdown that could write the data
        // instead.
        Restarts::Kill();
    });

    // Long, ulong, double and date are kept as text, which preserves every digit, while bool
    // becomes the integer 1. The park group puts its id before its keys and stores a list of their
    // types beside them.
    const StoreFile::Values expected{{"bool", 1},
                                     {"int", -7},
                                     {"long", "-9223372036854775808"},
                                     {"ulong", "18446744073709551615"},
                                     {"float", 0.1f},
                                     {"double", "0.30000000000000004"},
                                     {"date", "2031-02-03 04:05:06"},
                                     {"park_text", "Größe\nzwei"},
                                     {"park_SDGKLK", "text:STRING"}};
    EXPECT_THAT(StoreFile(restarts.Folder() / "prefs.sqlite").Read(), testing::IsSupersetOf(expected));

    restarts.Run([&] {
        World world(restarts.Folder());
        Facade::InitOnLoad();
        world.Step(2);
        EXPECT_TRUE(Facade::GetBool("bool"));
        EXPECT_EQ(Facade::GetInt("int"), -7);
        EXPECT_EQ(Facade::GetLong("long"), INT64_MIN);
        EXPECT_EQ(Facade::GetULong("ulong"), UINT64_MAX);
        EXPECT_EQ(Facade::GetFloat("float"), 0.1f);
        EXPECT_EQ(Facade::GetDouble("double"), 0.1 + 0.2);
        EXPECT_EQ(Facade::GetDateTime("date"), date);
        EXPECT_EQ(Facade::GetString("text", "", Facade::FindOrCreateSaveDataGroup("park")), "Größe\nzwei");
        // Eight is the number of values the first run wrote: seven in the global group and one in
        // park.
        EXPECT_EQ(Facade::CountKeys(), 8);
        EXPECT_THAT(world.log.Errors(), testing::IsEmpty());
    });
}

TEST(SaveRestart, AHandlerThatThrowsCostsNeitherTheOthersNorTheFlush)
{
    Restarts restarts;
    restarts.RunUntilKilled([&] {
        World world(restarts.Folder());
        LogCapture::AllowException("broken manager");
        // The throwing handler is added first, so gems can only be stored if the remaining
        // handlers still run and the flush still follows.
        Facade::_pOnSave.Add([] { throw std::runtime_error("broken manager"); });
        Facade::_pOnSave.Add([] { Facade::SetInt("gems", 25); });
        Facade::Save();
        EXPECT_TRUE(world.log.Has("broken manager"));
        Restarts::Kill();
    });
    restarts.Run([&] {
        World world(restarts.Folder());
        EXPECT_EQ(Facade::GetInt("gems"), 25);
    });
}

TEST(SaveRestart, ASaveThatCannotReachTheDiskSaysSo)
{
    Restarts restarts;
    restarts.Run([&] {
        World world(restarts.Folder());
        Results results;
        // The text of 100,000 characters cannot fit into a file limited to 50,000 bytes, so the
        // first save must answer false.
        Facade::SetString("gems", std::string(100'000, '9'));
        LimitFileSize(50'000);
        Facade::Save(results.Next());
        LiftFileSizeLimit();
        // The value is not set again: a failed save must keep it pending, so that the next one can
        // succeed.
        Facade::Save(results.Next());
        EXPECT_THAT(results, ElementsAre(false, true));
        EXPECT_EQ(world.log.Count("Save: The store could not be written"), 1);
    });
}

TEST_F(SaveFacade, LoadsAtTheFirstOpenOnlyAndSavesAtEveryClose)
{
    int loads = 0, saves = 0;
    const auto onLoaded = Facade::_pOnLoaded.Subscribe([&] { ++loads; });
    const auto onSave = Facade::_pOnSave.Subscribe([&] { ++saves; });
    Facade::InitOnLoad();
    EXPECT_FALSE(Facade::_pHasLoaded());

    Step(2);
    for (int i = 0; i < 2; ++i) {
        // Each absence closes the app once and saves, but coming back does not load again, so two
        // rounds leave one load and two saves.
        Away(60);
        Step(2);
    }
    EXPECT_TRUE(Facade::_pHasLoaded());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(saves, 2);

    // The open has already been handled by now, so this call logs the fact and loads at once,
    // without waiting for a step.
    Facade::InitOnLoad();
    EXPECT_TRUE(log.Has("InitOnLoad: Unexpected already handled app open"));
    EXPECT_EQ(loads, 2);
}

TEST_F(SaveFacade, AnswersOnceAfterTheLastGroupAndFailsWithAnyOfThem)
{
    const auto backend = MemoryBackend::Make();
    Facade::CreateSaveDataGroup("cloud", On(backend));
    Results results;

    // The global group loads but cloud does not, and one failing group is enough to make the whole
    // load fail and leave the facade unloaded.
    backend->loads = false;
    Facade::Load(results.Next());
    EXPECT_FALSE(Facade::_pHasLoaded());

    backend->isSlow = true;
    Facade::Save(results.Next());
    // Still only the answer of the load: the save has to wait for the slow cloud group although
    // the global one is done.
    EXPECT_THAT(results, ElementsAre(false));
    // Deleting a group does not cancel its running save. The late answer still completes the call,
    // and it does so once.
    Facade::DeleteSaveDataGroup("cloud");
    backend->Answer();
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(SaveFacade, TheLockRefusesEverythingButReadsAndItsHoldersOwnOperations)
{
    // Lock holders are told apart by address, so two variables with the same value are still
    // different holders.
    const int holder = 0, other = 0;
    Results results;
    Facade::SetInt("a", 1);
    // Naming a holder is no permission in itself. The lock has not been taken yet, so this load is
    // refused and gives the first false in the results.
    Facade::Load(&holder, results.Next());
    EXPECT_FALSE(Facade::RequestExclusiveAccess(nullptr));
    ASSERT_TRUE(Facade::RequestExclusiveAccess(&holder));
    EXPECT_FALSE(Facade::RequestExclusiveAccess(&other));
    EXPECT_FALSE(Facade::ReleaseExclusiveAccess(&other));

    Facade::SetInt("a", 2);
    Facade::DeleteKey("a");
    Facade::DeleteAll();
    Facade::DeleteAll(&other, nullptr);
    Facade::Save(results.Next());
    Facade::Load(results.Next());
    EXPECT_FALSE(Facade::FindOrCreateSaveDataGroup("new"));
    // Reading passes the lock, and the old value shows that neither the write nor the deletions
    // above took effect.
    EXPECT_EQ(Facade::GetInt("a"), 1);
    EXPECT_EQ(log.Count("Save data is locked!"), 6);

    Facade::Load(&holder, results.Next());
    Facade::DeleteAll(&holder, nullptr);
    EXPECT_THAT(results, ElementsAre(false, false, false, true));
    EXPECT_FALSE(Facade::HasKey("a"));
    EXPECT_TRUE(Facade::ReleaseExclusiveAccess(&holder));
}

TEST_F(SaveFacade, GroupsAreUniqueByIdAndTakeTheirKeysWithThemWhenDeleted)
{
    const auto group = Facade::CreateSaveDataGroup("TEC");
    Facade::SetInt("D", 1, group);
    EXPECT_EQ(Facade::CreateSaveDataGroup("TEC"), group);
    EXPECT_TRUE(log.Has("Group already exists:TEC"));
    // The global group cannot be found by an id, and keys looked up without a group are sought in
    // it alone, so D stays invisible there.
    EXPECT_FALSE(Facade::FindSaveDataGroup("global"));
    EXPECT_FALSE(Facade::HasKey("D"));

    Facade::DeleteSaveDataGroup("TEC");
    EXPECT_FALSE(Facade::FindSaveDataGroup("TEC"));
    // Nothing may remain, which includes the key list that the group stored next to D.
    EXPECT_THAT(Store::Keys(), testing::IsEmpty());
}

TEST_F(SaveFacade, ANewDefaultBackendReceivesTheKeysOfEveryGroupThatFollowsIt)
{
    const auto group = Facade::CreateSaveDataGroup("park");
    Facade::SetInt("gems", 5);
    Facade::SetDouble("money", 1.5, group);

    const auto copy = MemoryBackend::Make();
    Facade::CopyTo(copy, true);
    // In a copy the global keys carry the prefix global_, unlike in the Store, where they have
    // none. The source keeps its values.
    EXPECT_EQ(copy->GetInt("global_gems", 0), 5);
    EXPECT_EQ(Store::GetInt("gems"), 5);

    const auto backend = MemoryBackend::Make();
    Facade::SetDefaultBackend(backend);
    EXPECT_EQ(backend->GetDouble("park_money", 0), 1.5);
    EXPECT_EQ(Facade::GetInt("gems"), 5);
    // Unlike CopyTo, changing the default backend moves the data: the old place is empty once both
    // groups have followed.
    EXPECT_THAT(Store::Keys(), testing::IsEmpty());

    // The global group can also go its own way.
    ASSERT_TRUE(backend->HasKey("gems"));
    const auto own = MemoryBackend::Make();
    Facade::SetGlobalBackend(On(own));
    EXPECT_EQ(own->GetInt("gems", 0), 5);
    EXPECT_EQ(backend->GetDouble("park_money", 0), 1.5);
    EXPECT_FALSE(backend->HasKey("gems"));
}
