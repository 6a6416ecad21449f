/*
 * Checks that save slots keep their values apart while one facade serves whichever slot is
 * current. Values set through the facade go to that slot, and the store holds them under a prefix
 * such as slot0_, next to two entries for the current slot and the list of known slots. A slot
 * must be chosen before a value can be set, and the tests call Save before they look for a slot's
 * values in the store. The backend can be replaced, and earlier backends can hand their keys on.
 */
#include "engine/savedata/SaveDataGroup.h"
#include "engine/savedata/SaveSlotFacade.h"
#include "platform/storage/Store.h"
#include "tests/engine/savedata/MemoryBackend.h"
#include "tests/support/World.h"

using namespace BrellowEngine;
using testing::ElementsAre;
using Slots = SaveSlotFacade;
using SaveSlots = WorldTest;

TEST_F(SaveSlots, EachSlotHasItsOwnValuesAndOnlyTheCurrentOneIsHeard)
{
    Results results;
    int loads = 0;
    Slots::_OnCurrentSlotLoaded.Add([&] { ++loads; });
    Slots::_OnSaveCurrentSlotResult.Add(results.Next());
    // No slot has been chosen yet, so this value has nowhere to go: the store stays empty even
    // after the save that follows.
    Slots::SetInt("gems", 1);
    Slots::SaveCurrentSlot(results.Next());
    EXPECT_THAT(Store::Keys(), testing::IsEmpty());

    Slots::SetCurrentSlot(2);
    Slots::SetInt("gems", 20);
    Slots::SetCurrentSlot(5);
    EXPECT_EQ(Slots::GetInt("gems", -1), -1);
    Slots::SetCurrentSlot(2);
    // Choosing the slot that is already current does not count as a load. The calls 2, 5, 2, 2
    // therefore give the 3 loads expected below.
    Slots::SetCurrentSlot(2);
    EXPECT_EQ(Slots::GetInt("gems"), 20);
    EXPECT_EQ(Store::GetInt("SDF_CSI"), 2);
    // The list keeps slot 5 although no value was ever set in it; being chosen once is enough.
    EXPECT_EQ(Store::GetString("SDF_SIL"), "2|5");

    SaveDataFacade::Save();
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(loads, 3);

    const auto backend = MemoryBackend::Make();
    // The new backend receives the current slot's values as it is set, without another save.
    Slots::SetBackend(On(backend));
    EXPECT_EQ(backend->GetInt("gems", 0), 20);
}

TEST_F(SaveSlots, ADeletedSlotStaysDeletedAlsoWhenItWasNotCurrent)
{
    // Of the three entries only 0 is a usable slot number; "x" and "-1" cost one logged error each
    // and do not stop the others from being read.
    Store::SetString("SDF_SIL", "0|x|-1");
    Store::SetString("slot0_SDGKLK", "gems:INT");
    Store::SetInt("slot0_gems", 10);
    Slots::SetCurrentSlot(1);
    Slots::SetString("name", "Reef");
    Slots::SetCurrentSlot(2);
    EXPECT_EQ(log.Errors().size(), 2u);

    // Slot 0 was written straight into the store and never chosen here, yet its value and its key
    // list must go too. The list shrinks from 0, 1 and 2 to 2 alone.
    Slots::DeleteSlotData(0);
    Slots::DeleteSlotData(1);
    EXPECT_FALSE(Slots::HasSlotData(1));
    EXPECT_THAT(Store::Keys(), ElementsAre("SDF_CSI", "SDF_SIL"));
    EXPECT_EQ(Store::GetString("SDF_SIL"), "2");
}

TEST_F(SaveSlots, EveryTypeOfValueLivesInTheCurrentSlotAndNowhereElse)
{
    const DateTime opened(2026, 3, 14, 9, 30, 0);
    const auto setAll = [&] {
        Slots::SetBool("tutorial", true);
        // These two numbers need their full types: the first does not fit 32 bits, and the second
        // is above the largest signed 64-bit value, about 9.2e18.
        Slots::SetLong("visitors", -5'000'000'000);
        Slots::SetULong("seed", 18'000'000'000'000'000'000u);
        Slots::SetFloat("rating", 4.25f);
        Slots::SetDouble("money", 1.5e15);
        Slots::SetString("name", "Coral Cove");
        Slots::SetDateTime("opened", opened);
    };
    // The fallbacks differ from the values in setAll, so a missing value can't pass for a stored
    // one, nor the other way round.
    const auto expectAll = [&](bool stored) {
        EXPECT_EQ(Slots::HasKey("name"), stored);
        EXPECT_EQ(Slots::GetBool("tutorial"), stored);
        EXPECT_EQ(Slots::GetLong("visitors", 1), stored ? -5'000'000'000 : 1);
        EXPECT_EQ(Slots::GetULong("seed", 1), stored ? 18'000'000'000'000'000'000u : 1u);
        EXPECT_EQ(Slots::GetFloat("rating", 1), stored ? 4.25f : 1);
        EXPECT_EQ(Slots::GetDouble("money", 1), stored ? 1.5e15 : 1);
        EXPECT_EQ(Slots::GetString("name", "none"), stored ? "Coral Cove" : "none");
        EXPECT_EQ(Slots::GetDateTime("opened", DateTime()), stored ? opened : DateTime());
    };

    setAll();
    // Setting without a current slot is dropped without harm, and reading then gives the
    // fallbacks.
    expectAll(false);
    EXPECT_FALSE(Slots::_pHasCurrentSlotLoaded());

    Slots::SetCurrentSlot(0);
    EXPECT_TRUE(Slots::_pHasCurrentSlotLoaded());
    setAll();
    expectAll(true);
    SaveDataFacade::Save();
    EXPECT_EQ(Store::GetString("slot0_name"), "Coral Cove");

    Slots::SetCurrentSlot(1);
    expectAll(false);
    Slots::SetCurrentSlot(0);
    expectAll(true);

    Slots::DeleteKey("name");
    EXPECT_FALSE(Slots::HasKey("name"));
    EXPECT_TRUE(Slots::GetBool("tutorial"));
    Slots::DeleteAll();
    expectAll(false);
    // The deletion is followed by a save before the store is checked, as the values were saved
    // there earlier in the test.
    SaveDataFacade::Save();
    EXPECT_FALSE(Store::Has("slot0_money"));
}

TEST_F(SaveSlots, ASlotCreatedLaterCollectsItsKeysFromTheEarlierBackends)
{
    const auto earlier = MemoryBackend::Make();
    SaveDataGroup("slot3", On(earlier)).SetInt("gems", 7);
    const BackendParams history[] = {On(earlier)};
    // The history is given before slot 3 is first chosen, because the slot gathers its old keys as
    // it is created.
    Slots::SetBackendHistory(history);

    Slots::SetCurrentSlot(3);
    EXPECT_EQ(Slots::GetInt("gems"), 7);
    SaveDataFacade::Save();
    EXPECT_EQ(Store::GetInt("slot3_gems"), 7);
    // The key has moved rather than been copied: after the save only the store has it.
    EXPECT_FALSE(earlier->HasKey("gems"));
}
