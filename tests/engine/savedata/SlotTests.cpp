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
    Slots::SetInt("gems", 1);
    Slots::SaveCurrentSlot(results.Next());
    EXPECT_THAT(Store::Keys(), testing::IsEmpty());

    Slots::SetCurrentSlot(2);
    Slots::SetInt("gems", 20);
    Slots::SetCurrentSlot(5);
    EXPECT_EQ(Slots::GetInt("gems", -1), -1);
    Slots::SetCurrentSlot(2);
    Slots::SetCurrentSlot(2);
    EXPECT_EQ(Slots::GetInt("gems"), 20);
    EXPECT_EQ(Store::GetInt("SDF_CSI"), 2);
    EXPECT_EQ(Store::GetString("SDF_SIL"), "2|5");

    SaveDataFacade::Save();
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(loads, 3);

    const auto backend = MemoryBackend::Make();
    Slots::SetBackend(On(backend));
    EXPECT_EQ(backend->GetInt("gems", 0), 20);
}

TEST_F(SaveSlots, ADeletedSlotStaysDeletedAlsoWhenItWasNotCurrent)
{
    Store::SetString("SDF_SIL", "0|x|-1");
    Store::SetString("slot0_SDGKLK", "gems:INT");
    Store::SetInt("slot0_gems", 10);
    Slots::SetCurrentSlot(1);
    Slots::SetString("name", "Reef");
    Slots::SetCurrentSlot(2);
    EXPECT_EQ(log.Errors().size(), 2u);

    Slots::DeleteSlotData(0);
    Slots::DeleteSlotData(1);
    EXPECT_FALSE(Slots::HasSlotData(1));
    EXPECT_THAT(Store::Keys(), ElementsAre("SDF_CSI", "SDF_SIL"));
    EXPECT_EQ(Store::GetString("SDF_SIL"), "2");
}
