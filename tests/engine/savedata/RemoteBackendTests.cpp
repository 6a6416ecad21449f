/*
 * Tests the text format of save buffers and the remote backend built on it. Cloud records each
 * transfer and holds its callback, so a test decides when and how the server answers, while
 * Account changes the user in between. The backend runs one transfer at a time, joins requests
 * that wait, and can keep a local copy in the Store for a load that fails. The last test repeats
 * this over several runs in one folder to show whom that copy serves.
 */
#include "engine/lifecycle/user/SignInService.h"
#include "engine/savedata/remote/SaveDataBackend_RemoteSaveSerializedBase.h"
#include "tests/engine/savedata/MemoryBackend.h"
#include "tests/support/Restarts.h"
#include "tests/support/World.h"

using namespace BrellowEngine;
using testing::ElementsAre;

namespace {

// Cut off from recorded uploads to keep the expectations short, and put back in front of each text
// a load is to deliver.
const std::string HEADER = "SaveDataBuffer:SIMPLE:";

// An empty user id means signed out.
struct Account : IReadOnlySignInService {
    std::string _pServiceName() const override { return "Test"; }
    bool _pIsSignedIn() const override { return !user.empty(); }
    std::string _pUserId() const override { return user; }
    Event<>& _pOnSignInStateChanged() override { return changed; }

    void Become(std::string newUser)
    {
        // The id changes before the event, so that subscribers already see the new user.
        user = std::move(newUser);
        changed.Raise();
    }

    std::string user = "ann";
    Event<> changed;
};

// Saved and loaded hold the callback of the latest transfer. Nothing is answered until a test
// takes one out and calls it.
struct Cloud : SaveDataBackend_RemoteSaveSerializedBase {
    Cloud(Account& account, bool caches) : SaveDataBackend_RemoteSaveSerializedBase("my cloud", &account, caches) {}

    void RemoteSaveImpl(const std::string& text, DOnRemoteSaveImplResult onResult) override
    {
        transfers.push_back(text.substr(HEADER.size()));
        saved = onResult;
    }
    void RemoteLoadImpl(DOnRemoteLoadImplResult onResult) override
    {
        transfers.push_back("load");
        loaded = onResult;
    }

    void SaveGems(int gems, Results& results)
    {
        SetInt("gems", gems);
        Save(results.Next());
    }

    std::vector<std::string> transfers;
    DOnRemoteSaveImplResult saved;
    DOnRemoteLoadImplResult loaded;
};

class RemoteSave : public WorldTest {
protected:
    Account account;
    Results results;
};

using SaveBuffer = WorldTest;

} // namespace

TEST_F(SaveBuffer, EveryValueSurvivesTheText)
{
    MemoryBackend buffer, copy;
    buffer.SetInt("a", 5);
    buffer.SetString("name", "red fish&=ü~*");
    // The word null must differ from an absent text, which is written as null. Its first letter is
    // therefore escaped, giving %6eull.
    buffer.SetString("word", "null");
    buffer.SetString("absent", std::nullopt);
    buffer.SetString("empty", "");
    buffer.SetBool("b", true);
    buffer.SetLong("l", INT64_MIN);
    buffer.SetULong("u", UINT64_MAX);
    buffer.SetFloat("f", 0.1f);
    buffer.SetDouble("d", 0.1 + 0.2);
    EXPECT_THAT(buffer.Serialize(),
                testing::StartsWith(HEADER + "a=INT~5&name=STRING~red+fish%26%3d%c3%bc~*&word=STRING~%6eull&absent="
                                             "STRING~null&empty=STRING~&b=BOOL~True"));

    ASSERT_TRUE(copy.Deserialize(buffer.Serialize()));
    EXPECT_EQ(copy.Serialize(), buffer.Serialize());
    EXPECT_EQ(copy.GetString("word", {}), "null");
    EXPECT_EQ(copy.GetString("absent", "default"), "default");
    EXPECT_EQ(copy.GetDouble("d", 0), 0.1 + 0.2);
    // The value was stored as INT, and a read as LONG does not convert it but returns the default.
    EXPECT_EQ(copy.GetLong("a", 7), 7);
}

TEST_F(SaveBuffer, BadHeadersChangeNothingAndBadPairsAreSkipped)
{
    MemoryBackend buffer;
    buffer.SetInt("kept", 1);
    for (const char* text : {"", "<html>", "SaveDataBuffer:SIMPLE", "SaveDataBuffer:what:", "SaveDataBuffer:JSON:{}",
                             "SaveDataBuffer:99:"}) {
        EXPECT_FALSE(buffer.Deserialize(text)) << text;
        EXPECT_TRUE(buffer.HasKey("kept")) << text;
    }

    log.Clear();
    // Eight pairs are reported: a, d, e, f, g, h, i and l, the last because it exceeds an int. The
    // type of b is given as a number and comes back as BOOL, c without a value becomes an empty
    // text, and the stray percent sign in k is kept and escaped on writing.
    EXPECT_TRUE(buffer.Deserialize(
        HEADER +
        "a=INT~x&b=1~true&c=STRING&d=INT&e=INT~&f=null&g=NULL~1&h=77~1&i=X~1&&j&k=STRING~100%&l=INT~99999999999"));
    EXPECT_EQ(buffer.Serialize(), HEADER + "b=BOOL~True&c=STRING~&k=STRING~100%25");
    EXPECT_EQ(log.Count("Failed to deserialize typeAndValueStr"), 8);
}

TEST_F(RemoteSave, RunsOneTransferAtATimeAndUploadsOnlyTheNewestWaitingText)
{
    Cloud cloud(account, false);
    Results loads;
    // The first save starts at once. The other two wait, and as the text with 3 replaces the one
    // with 2, the latter is never sent.
    for (int gems : {1, 2, 3})
        cloud.SaveGems(gems, results);
    cloud.Load(loads.Next());

    cloud.saved.Take()(false);
    // The failure of the first upload is not reported while a newer text waits. All three callers
    // get the result of that last upload.
    EXPECT_THAT(results, testing::IsEmpty());
    cloud.saved.Take()(true);
    // A load is already running by now, so this one joins it: one transfer, two answers.
    cloud.Load(loads.Next());
    cloud.loaded.Take()(true, HEADER + "gems=INT~8");

    EXPECT_THAT(cloud.transfers, ElementsAre("gems=INT~1", "gems=INT~3", "load"));
    EXPECT_THAT(results, ElementsAre(true, true, true));
    EXPECT_THAT(loads, ElementsAre(true, true));
    EXPECT_EQ(cloud.GetInt("gems", 0), 8);
}

TEST_F(RemoteSave, AFailedOrUnreadableLoadIsAFailureThatKeepsTheValues)
{
    Cloud cloud(account, false);
    cloud.SetInt("gems", 5);
    // The first pass is a failed transfer, the second one that arrives with text that cannot be
    // read. Both must count as failures and leave the 5 in place.
    for (const bool arrived : {false, true}) {
        cloud.Load(results.Next());
        cloud.loaded.Take()(arrived, "<html>");
    }
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_EQ(cloud.GetInt("gems", 0), 5);
}

TEST_F(RemoteSave, NothingOfOneUserReachesTheNext)
{
    Cloud cloud(account, true);
    cloud.SaveGems(1, results);
    cloud.SaveGems(2, results);
    // The waiting save of ann is dropped and answered false at once, while the one under way still
    // ends normally and reports true.
    account.Become("bob");
    cloud.saved.Take()(true);
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_FALSE(cloud.HasKey("gems"));
    // The space in the backend id becomes an underscore in the key of the local copy.
    EXPECT_FALSE(Store::Has("SDBRSSLC_my_cloud"));

    cloud.Load({});
    account.Become("");
    cloud.SaveGems(0, results);
    account.Become("cat");
    // This answers a load begun for bob, so cat must not receive it. The list below shows a second
    // load although the test asks for just one.
    cloud.loaded.Take()(true, HEADER + "gems=INT~50");
    EXPECT_FALSE(cloud.HasKey("gems"));
    EXPECT_THAT(results, ElementsAre(false, true, false));
    EXPECT_THAT(cloud.transfers, ElementsAre("gems=INT~1", "load", "load"));
}

TEST_F(RemoteSave, AFailedLoadFallsBackOnTheCopyAsItWasWhenTheLoadBeganUnlessTheUserChanged)
{
    // The upload is never answered and the object is gone after this line, but the copy with 40 is
    // already in the Store.
    Cloud(account, true).SaveGems(40, results);

    Cloud cloud(account, true);
    cloud.Load({});
    // Saving the still empty buffer during the load must not replace the copy that the load may
    // have to fall back on.
    cloud.Save({});
    cloud.loaded.Take()(false, {});
    EXPECT_EQ(cloud.GetInt("gems", 0), 40);

    cloud.SaveGems(41, results);
    cloud.Load({});
    // The save and the load were both requested for ann. Once bob has signed in, a failing load
    // must not bring back her 41.
    account.Become("bob");
    cloud.saved.Take()(false);
    cloud.loaded.Take()(false, {});
    EXPECT_FALSE(cloud.HasKey("gems"));
}

TEST_F(RemoteSave, EveryTypeOfValueMakesTheRoundTripThroughTheStore)
{
    Cloud cloud(account, false);
    EXPECT_EQ(cloud._pSaveDataBackendId(), "my cloud");
    cloud.SetBool("tutorial", true);
    cloud.SetLong("visitors", -5'000'000'000);
    // Larger than the highest signed 64-bit number, about 9.2e18, so a detour through a signed
    // type would show.
    cloud.SetULong("seed", 18'000'000'000'000'000'000u);
    cloud.SetFloat("rating", 4.25f);
    cloud.SetDouble("money", 0.1);
    cloud.SetString("name", "Coral\nCove");
    cloud.SetString("nothing", std::nullopt);
    cloud.SetInt("gone", 1);
    cloud.DeleteKey("gone");
    cloud.Save({});
    // The next steps read the first transfer, so the test has to stop here if there is none.
    ASSERT_EQ(cloud.transfers.size(), 1u);

    Cloud other(account, false);
    other.Load(results.Next());
    other.loaded.Take()(true, HEADER + cloud.transfers[0]);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(other.GetBool("tutorial", false));
    EXPECT_EQ(other.GetLong("visitors", 0), -5'000'000'000);
    EXPECT_EQ(other.GetULong("seed", 0), 18'000'000'000'000'000'000u);
    EXPECT_EQ(other.GetFloat("rating", 0), 4.25f);
    EXPECT_EQ(other.GetDouble("money", 0), 0.1);
    EXPECT_EQ(other.GetString("name", {}), "Coral\nCove");
    // An absent text still has its key in the buffer, but reading it gives the default. The
    // deleted key, in contrast, is gone altogether.
    EXPECT_TRUE(other.HasKey("nothing"));
    EXPECT_EQ(other.GetString("nothing", "default"), "default");
    EXPECT_FALSE(other.HasKey("gone"));
}

TEST(RemoteSaveRestart, TheLocalCopyServesItsOwnerInARunThatStartsOffline)
{
    Restarts restarts;
    // Each run gets new objects and starts with ann signed in, so only the folder links one run to
    // the next.
    const auto run = [&](const std::function<void(Account&, Cloud&, Results&)>& step) {
        restarts.Run([&] {
            World world(restarts.Folder());
            Account account;
            Results results;
            Cloud cloud(account, true);
            step(account, cloud, results);
        });
    };
    const auto gemsOffline = [](Cloud& cloud) {
        cloud.Load({});
        cloud.loaded.Take()(false, {});
        return cloud.GetInt("gems", 0);
    };

    run([](Account&, Cloud& cloud, Results& results) {
        cloud.SaveGems(40, results);
        // With a local copy the save counts as successful even though the upload failed.
        cloud.saved.Take()(false);
        EXPECT_THAT(results, ElementsAre(true));
    });
    run([&](Account& account, Cloud& cloud, Results& results) {
        // The user is set without raising the event, as if the run had started signed out. The 0
        // saved in that state must not overwrite the copy that belongs to ann.
        account.user = "";
        cloud.SaveGems(0, results);
        account.Become("ann");
        EXPECT_EQ(gemsOffline(cloud), 40);
    });
    run([&](Account& account, Cloud& cloud, Results&) {
        // The copy still holds the 40 of ann, but for bob the failed load has to end with the
        // default.
        account.user = "bob";
        EXPECT_EQ(gemsOffline(cloud), 0);
    });
}
