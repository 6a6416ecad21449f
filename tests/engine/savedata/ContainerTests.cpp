/*
 * Checks how single values, lists and dictionaries reach the Store and come back from it. A single
 * value writes through at once, whereas a list or dictionary is edited in memory and turned into
 * text by Facade::Save. Each list or dictionary here fills from the Store at Facade::Load or, when
 * built later, from what is stored by then.
 */
#include "engine/savedata/SaveDataDictionary.h"
#include "platform/storage/Store.h"
#include "tests/support/World.h"

using namespace BrellowEngine;
using testing::ElementsAre;
using testing::Pair;
using Facade = SaveDataFacade;
using SavedContainers = WorldTest;

namespace {

enum class EPlace { BAY, FOREST };

constexpr auto TryInt = TryParse<Text::ParseInt>;

} // namespace

TEST_F(SavedContainers, AValueWritesAndSavesOnlyWhenItChanges)
{
    int saves = 0;
    const auto onSave = Facade::_pOnSave.Subscribe([&] { ++saves; });
    SaveDataValue<float> value("t", Facade::GetFloat, Facade::SetFloat, [] { return 2.f; }, "TIMER", true);
    EXPECT_FALSE(Facade::FindSaveDataGroup("TIMER"));
    EXPECT_EQ(value._pValue(), 2);

    // Only the first NAN and the first 3 count as changes, which makes two saves. The second NAN
    // must be treated as equal although NAN != NAN in C++.
    for (const float written : {2.f, NAN, NAN, 3.f, 3.f})
        value._pValue(written);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(Store::GetFloat("TIMER_t"), 3);
    EXPECT_EQ(SaveDataValue<float>("t", Facade::GetFloat, Facade::SetFloat, 0, "TIMER")._pValue(), 3);

    value.Delete();
    EXPECT_FALSE(Store::Has("TIMER_t"));
    EXPECT_EQ(value._pValue(), 2);
}

TEST_F(SavedContainers, AListThatHasNotLoadedYetLeavesTheStoredOneAlone)
{
    Store::SetString("list", ";;7;x;8;");
    SaveDataList<int> list("list", TryInt);
    Facade::Save();
    EXPECT_EQ(Store::GetString("list"), ";;7;x;8;");

    Facade::Load();
    // Empty items are skipped but still counted, so x is item 3. It keeps its place as 0 instead
    // of shortening the list.
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(7, 0, 8));
    EXPECT_THAT(log.Errors(), ElementsAre("[SaveDataList] LoadList: Failed to parse item 3: x"));

    // Remove takes a value and RemoveAt an index: 7,0,8 becomes 7,8, then 1,7,8, then 1,7,9.
    list.Remove(0);
    list.Insert(0, 1);
    list[2] = 9;
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
    Facade::Save();
    EXPECT_EQ(Store::GetString("list"), "1;7;9;");

    list.Delete();
    EXPECT_FALSE(Store::Has("list"));
}

TEST_F(SavedContainers, ADictionarySavesItsPairsInTheOrderOfTheirLastChange)
{
    Facade::Load();
    SaveDataDictionary<int, int> losses("LeLo", "An", TryInt, TryInt);
    losses.Add(1, 3);
    losses.Add(4, 1);
    losses.Add(6, 6);
    // Setting an existing key moves it to the end, hence 4 before 1 in the saved text.
    losses.Set(1, 5);
    EXPECT_THROW(losses.Add(4, 2), std::invalid_argument);
    EXPECT_FALSE(losses.Remove({6, 0}));
    EXPECT_TRUE(losses.Remove(6));
    EXPECT_THROW(losses[6], std::out_of_range);

    SaveDataDictionary<EPlace, double> ratings("ratings", TryParse<ParseEnum<EPlace>>, TryParse<Text::ParseDouble>);
    ratings.Set(EPlace::FOREST, 0.1 + 0.2);
    Facade::Save();
    EXPECT_EQ(Store::GetString("An_LeLo"), "4:1;1:5;");
    EXPECT_EQ(Store::GetString("ratings"), "FOREST:0.30000000000000004;");
}

TEST_F(SavedContainers, ADictionaryLoadsWhateverItsTextRepeatsOrGetsWrong)
{
    // The second 1 replaces the first and moves behind 0. Only bad and 1:2:3 are errors.
    Store::SetString("d", "1:2;bad;0:9;1:3;1:2:3;2:4");
    Facade::Load();
    const SaveDataDictionary<int, int> loaded("d", TryInt, TryInt);
    EXPECT_THAT(std::vector(loaded.begin(), loaded.end()), ElementsAre(Pair(0, 9), Pair(1, 3), Pair(2, 4)));
    EXPECT_EQ(log.Errors().size(), 2u);
}
