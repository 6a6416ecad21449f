/*
 * Covers one SaveDataGroup at a time: its list of typed keys, its defaults, its text export and
 * above all its move from one backend to another. The group keeps the key list under SDGKLK beside
 * the values and takes from it what a migration may carry. A migration waits until the old backend
 * is accessible, loads the new one, saves the copied values there and only then deletes them from
 * the old one. Two memory backends play the old and the new side.
 */
#include "engine/savedata/SaveDataGroup.h"
#include "platform/storage/Store.h"
#include "tests/engine/savedata/MemoryBackend.h"
#include "tests/support/World.h"

using namespace BrellowEngine;
using testing::ElementsAre;

class SaveGroup : public WorldTest {
protected:
    std::shared_ptr<MemoryBackend> first = MemoryBackend::Make();
    std::shared_ptr<MemoryBackend> second = MemoryBackend::Make();
};

TEST_F(SaveGroup, KeepsItsKeyListThroughWritesAdoptionsAndChangesOfType)
{
    SaveDataGroup group("G", BackendParams::DEFAULT_GROUP);
    group.SetInt("a", 1);
    EXPECT_EQ(Store::GetString("G_SDGKLK"), "a:INT");
    group.SetInt("b", 2);
    // The list names itself from the second write on, because by then it is a stored key too.
    EXPECT_EQ(Store::GetString("G_SDGKLK"), "a:INT;SDGKLK:STRING;b:INT");

    Store::SetInt("G_old", 3);
    // A stored value the list does not know is adopted on reading, but as UNKNOWN, since its type
    // cannot be told.
    EXPECT_EQ(group.GetInt("old"), 3);
    // A change of type is logged yet carried out. The entry is dropped and added anew, which puts
    // a at the end.
    group.SetString("a", "text");
    group.DeleteKey("b");
    EXPECT_EQ(Store::GetString("G_SDGKLK"), "SDGKLK:STRING;old:UNKNOWN;a:STRING");
    EXPECT_THAT(log.Errors(),
                ElementsAre("[SaveDataGroup(G)] EnsureKeyData: Value type mismatch for key: a(INT != STRING)"));
    // The colon separates key and type in the list, so no key may contain one.
    EXPECT_THROW(SaveDataGroup::ValidateKey("a:b"), std::invalid_argument);
}

TEST_F(SaveGroup, ADamagedKeyListLosesNoValue)
{
    for (const char* key : {"a", "b", "c"})
        Store::SetInt(key, 4);
    // Only the first a survives: gone has no value behind it, the second a is a duplicate, and the
    // rest are malformed or have no usable type.
    Store::SetString("SDGKLK", "a:INT;;gone:INT;b:x:INT;c:WHAT;c:null;:;a:INT;\xff");

    SaveDataGroup group("G", BackendParams::DEFAULT_GLOBAL);
    EXPECT_EQ(Store::GetString("SDGKLK"), "a:INT");
    EXPECT_TRUE(log.Has("deserialized value type: WHAT"));
    // Three values of 4 make 12, so b and c are still readable although the list lost them.
    EXPECT_EQ(group.GetInt("a") + group.GetInt("b") + group.GetInt("c"), 12);
    EXPECT_FALSE(group.HasKey("gone"));
}

TEST_F(SaveGroup, TextThatIsNoNumberOrDateReadsAsTheDefault)
{
    SaveDataGroup group("G", BackendParams::DEFAULT_GLOBAL);
    Store::SetString("k", "-1,5");
    EXPECT_EQ(group.GetLong("k", 7), 7);
    EXPECT_EQ(group.GetDouble("k", 7), 7);
    EXPECT_EQ(group.GetDateTime("k", DateTime::Max()), DateTime::Max());

    SaveDataBackendExtensions::SetDate(*group._pBackend(), "k", DateTime(2030, 5, 6, 7, 8, 9));
    // SetDate keeps the day only, so the time of 07:08:09 comes back as midnight.
    EXPECT_EQ(group.GetDateTime("k"), DateTime(2030, 5, 6));
}

TEST_F(SaveGroup, WithoutABackendReadsDefaultsAndRefusesToSave)
{
    SaveDataGroup group("G", BackendParams::NO_BACKEND);
    Results results;
    group.SetBool("k", true);
    group.DeleteAll();
    group.Save(results.Next());
    group.Load(results.Next());
    EXPECT_FALSE(group.GetBool("k"));
    // With no backend a save fails because nothing is kept, but a load succeeds because there is
    // nothing to fetch.
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(log.Errors(), ElementsAre("[SaveDataGroup(G)] SetBool( k ): No backend"));
}

TEST_F(SaveGroup, ExportsItsValuesAndImportsThoseLinesThatAreSound)
{
    // Only the first two bars separate fields, so s holds a|b. The empty text of e must survive as
    // well.
    const std::string text = "b|BOOL|True\ni|INT|-3\nf|FLOAT|0.1\nd|DOUBLE|0.30000000000000004\nl|LONG|-5\nu|ULONG|5\n"
                             "t|DATE_TIME|2030-01-02 03:04:05\ns|STRING|a|b\ne|STRING|\n";
    SaveDataGroup group("G", On(first));
    // Five bad entries, split by all three kinds of line ending: no key, no type, a type in the
    // wrong case, a value that is no number, and UNKNOWN.
    group.Deserialize("|INT|5\r\nk||5\rk|int|5\nk|INT|x\nk|UNKNOWN|1\n" + text);

    EXPECT_THAT(group.Serialize(), testing::StartsWith(text));
    EXPECT_EQ(log.Count("Deserialize: Failed to deserialize entry"), 5);
    for (const char* message :
         {"Failed to find key string", "Failed to find value type string",
          "Failed to find value type: 'int' for entry 'k|int|5'", "Failed to parse value as int: x"})
        EXPECT_TRUE(log.Has(message)) << message;
}

TEST_F(SaveGroup, CopyFromGivesDefaultsToMissingKeysButLeavesTextsAlone)
{
    SaveDataGroup group("G", On(first));
    group.SetInt("both", 1);
    group.SetInt("own", 2);
    group.SetString("text", "kept");
    // CopyFrom reads the source with the group's prefix, while the group's own backend holds plain
    // names.
    second->SetInt("G_both", 9);

    group.CopyFrom(second, true);
    EXPECT_EQ(group.GetInt("both"), 9);
    EXPECT_EQ(group.GetInt("own"), 0);
    EXPECT_EQ(group.GetString("text"), "kept");
}

TEST_F(SaveGroup, MigrationKeepsLineBreaksAndLeavesUntypedKeysBehind)
{
    SaveDataGroup group("G", On(first));
    // The second line looks like an exported entry. If values moved as lines of text, it would
    // turn into a key gems.
    const std::string note = "one\ngems|INT|999";
    group.SetString("note", note);
    first->SetInt("legacy", 3);
    // Asking for the key makes the group adopt it without a type. Such a key is not migrated, so
    // it has to stay in the old backend.
    ASSERT_TRUE(group.HasKey("legacy"));

    group.SetBackend(On(second));
    EXPECT_EQ(second->GetString("note", {}), note);
    EXPECT_FALSE(group.HasKey("gems"));
    EXPECT_EQ(first->Serialize(), "SaveDataBuffer:SIMPLE:legacy=INT~3");
    EXPECT_TRUE(group._pHasLoaded());
}

TEST_F(SaveGroup, MigrationDeletesNothingWhenTheNewBackendCannotSave)
{
    SaveDataGroup group("G", On(first));
    group.SetInt("gems", 5);
    // The copy never becomes durable, so deleting the source would lose the only saved value.
    second->saves = false;

    group.SetBackend(On(second));
    EXPECT_EQ(first->GetInt("gems", 0), 5);
    EXPECT_FALSE(group._pHasLoaded());
    EXPECT_TRUE(log.Has("SetBackend.OnMigrateResult: False"));
}

TEST_F(SaveGroup, MigrationWaitsForTheOldBackendAndSparesAnOccupiedOne)
{
    SaveDataGroup group("G", On(first));
    group.SetInt("gems", 5);
    int nextLoads = 0;
    group._OnNextLoaded.Add([&] { ++nextLoads; });
    first->isAccessible = false;

    group.SetBackend(On(second));
    // The event alone is not enough: the backend is still inaccessible, so the migration goes on
    // waiting.
    first->accessChanged.Raise();
    EXPECT_TRUE(group._pIsMigrating());
    first->isAccessible = true;
    first->accessChanged.Raise();
    EXPECT_EQ(second->GetInt("gems", 0), 5);
    EXPECT_FALSE(first->accessChanged.HasSubscribers());

    // The old backend gets a newer value of its own. On the way back the group adopts that 70 and
    // leaves the 5 in second untouched.
    SaveDataGroup("G", On(first)).SetInt("gems", 70);
    group.SetBackend(On(first));
    EXPECT_EQ(group.GetInt("gems"), 70);
    EXPECT_EQ(second->GetInt("gems", 0), 5);
    // Two migrations have finished, but a handler for the next load runs once.
    EXPECT_EQ(nextLoads, 1);
}

TEST_F(SaveGroup, EndsOnTheBackendLastAskedFor)
{
    SaveDataGroup("G", On(second)).SetInt("gems", 5);
    // The array lists backends in which older data may lie. The 5 is found in second and brought
    // over to first.
    SaveDataGroup group("G", On(first), std::array{On(first), On(second)});
    EXPECT_EQ(group._pBackend(), first);
    EXPECT_EQ(group.GetInt("gems"), 5);

    // Asked for during a load, and behind a request that changes nothing.
    first->isSlow = true;
    group.Load();
    // This request names the current backend and changes nothing, but it must not swallow the one
    // that follows.
    group.SetBackend(On(first));
    group.SetBackend(On(second));
    EXPECT_FALSE(group._pHasLoaded());
    first->Answer();
    EXPECT_EQ(group._pBackend(), second);
    EXPECT_TRUE(group._pHasLoaded());
}

TEST_F(SaveGroup, ServerOperationsOnlyAnswer)
{
    SaveDataGroup group("G", On(first));
    int answers = 0;
    const Callback<> count = [&] { ++answers; };
    group.UploadToServer("tag", count);
    group.SearchServer("device", "user", "tag", 10, 0, count);
    group.DownloadFromServer("id", count);
    // An empty callback is allowed and simply adds no answer.
    group.UploadToServer("tag", {});
    EXPECT_EQ(answers, 3);
}
