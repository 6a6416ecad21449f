/*
 * Puts the store of seen items through restarts, damaged files and files that grow too long, and
 * checks the marks, the bytes on disk and the log. Marks are set in memory and reach the file with
 * a save, so the tests save first and then read the file or look again after a restart. Where the
 * file itself is in question, a database is opened directly on it.
 */
#include "campaign/client/api/ReplyLists.h"
#include "campaign/client/seen/OrbiqSeenItems.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "tests/campaign/client/ClientWorld.h"
#include "tests/support/Restarts.h"

namespace VantrixOrbiqSDK {
namespace {

using namespace testing;

constexpr char FileName[] = "OrbiqSeenItemDatabase.odb";
constexpr std::string_view Showcase = OrbiqSeenItemTypes::CampaignShowcaseData;

// Wraps bare ids in showcase records, since the call under test takes a list of those. A record
// with a null id counts as not seen. For an empty list the answer depends on the store: false at
// the first start, true once saved marks have been read.
bool AllSeen(std::initializer_list<Json> ids)
{
    ShowcaseList items;
    for (const Json& id : ids)
        items.push_back(std::make_shared<OrbiqCampaignShowcaseDataInternal>(Json::Object({{"campaign_id", id}})));
    return OrbiqSeenItems::HaveAllShowcaseCampaignsBeenSeen(items);
}

TEST(SeenItems, WhatWasSavedSurvivesARestart)
{
    Restarts restarts;
    restarts.Run([&] {
        World world(restarts.Folder());
        OrbiqSeenItems::LogFlags = OrbiqSeenItemsLogFlags::SetSeen;
        EXPECT_FALSE(AllSeen({}));
        OrbiqSeenItems::SetSeenWithoutSavingToDisk(Showcase, "a", true);
        OrbiqSeenItems::SetSeenWithoutSavingToDisk(Showcase, std::nullopt, true);
        // This save writes the whole store, so "a", set above in memory, reaches the file too. The
        // mark without an id leaves no entry.
        OrbiqSeenItems::SetSeenAndSaveToDisk(Showcase, "b", false);
        OrbiqSeenItems::SetSeenWithoutSavingToDisk(Showcase, "b", true);
        EXPECT_TRUE(AllSeen({"a", "b"}));
        EXPECT_FALSE(AllSeen({nullptr}));
        EXPECT_TRUE(world.log.Has("<color=#FF9900>OrbiqSeenItems:</color> Set CampaignShowcaseData b not seen."));
    });
    // "b" is false although it was true when the run ended: that last change came after the save
    // and was lost with the run.
    EXPECT_EQ(Files::Read(restarts.Folder() / FileName), R"({"CampaignShowcaseData":{"a":true,"b":false}})");
    restarts.Run([&] {
        World world(restarts.Folder());
        EXPECT_TRUE(AllSeen({}) && AllSeen({"a"}));
        EXPECT_FALSE(AllSeen({"a", "b"}));
        OrbiqSeenItems::ClearAndSaveToDisk();
    });
    EXPECT_EQ(Files::Read(restarts.Folder() / FileName), "{}");
}

TEST(SeenItems, ADamagedFileStartsEmptyAndAnUnwritableOneIsOnlyLogged)
{
    World world;
    const auto file = Files::DataFolder() / FileName;
    for (const char* damaged : {"", "{\"T\":{", "null", "[1]", R"({"T":5})"}) {
        world.log.Clear();
        Files::Write(file, damaged);
        // None of the damaged texts stops the database from opening. It starts empty, so the save
        // writes just the new mark.
        OrbiqSeenItemDatabase database(file);
        database.SetSeenWithoutSavingToDisk("T", "a", true);
        database.SaveToDisk();
        EXPECT_EQ(Files::Read(file), R"({"T":{"a":true}})") << damaged;
        EXPECT_THAT(world.log.Errors(), ElementsAre(StartsWith("JSON corrupted: "))) << damaged;
    }

    LogCapture::AllowException("filesystem");
    EXPECT_FALSE(OrbiqSeenItemDatabase(file / "under a file").SaveToDisk());
}

TEST(SeenItems, AFileLargerThanPlayCouldMakeIsReadAsEmptyAndAFullOneWhole)
{
    World world;
    const auto file = Files::DataFolder() / FileName;
    // An entry with its comma takes 24 bytes, so 20,000 make some 480 KB, below the bound of
    // 1,048,576, and 100,000 make 2.4 MB.
    const auto itemsOf = [](int count) {
        std::vector<std::string> items;
        for (int item = 0; item < count; ++item)
            items.push_back(fmt::format(R"("campaign-{:07}":true)", item));
        return fmt::format(R"({{"{}":{{{}}}}})", Showcase, Text::Join(items, ","));
    };
    const std::string full = itemsOf(20'000), damaged = itemsOf(100'000);
    ASSERT_LT(full.size(), 1u << 20);
    ASSERT_GT(damaged.size(), 1u << 20);

    Files::Write(file, full);
    EXPECT_TRUE(OrbiqSeenItemDatabase(file).HasBeenSeen(Showcase, "campaign-0019999"));
    Files::Write(file, damaged);
    // Even the first entry is missing, so a file that is too long is not read up to the limit. It
    // gives a warning, not the error of a damaged one.
    EXPECT_FALSE(OrbiqSeenItemDatabase(file).HasBeenSeen(Showcase, "campaign-0000000"));
    EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr("is longer than 1048576 bytes")));
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

TEST(SeenItems, StartAfterStartOfNewCampaignsKeepTheFileReadableAndTheLatestMarks)
{
    // As long a showcase as a reply keeps, of ids so long that each start marks some 230 KB of them.
    const auto showcaseOf = [](int start) {
        std::vector<std::string> ids = {"always-listed-1", "always-listed-2"};
        // Two ids recur at each start and the rest are new, so ten starts make some 2.3 MB of
        // marks. The file can stay within its limit only if older marks are dropped.
        while (ids.size() < ReplyLists::MostShowcaseItems)
            ids.push_back(fmt::format("start-{:02}-campaign-{:04}-{}", start, ids.size(), std::string(2300, 'x')));
        return ids;
    };
    Restarts restarts;
    const auto listedBefore = restarts.Folder() / "listed before";
    for (int start = 0; start < 10; ++start) {
        restarts.Run([&] {
            ClientWorld world(restarts.Folder());
            std::vector<std::string> members;
            for (const std::string& id : showcaseOf(start))
                members.push_back("{'campaign_id':'" + id + "'}");
            world.Serve("{'response_code':1000,'data':[" + Text::Join(members, ",") + "]}");
            const Answer<std::optional<ShowcaseList>> reply;
            world.connection->RequestCampaignShowcase(reply, "DE");
            ASSERT_EQ(world.Await(reply), Code::IOk);
            const ShowcaseList& showcase = *reply.Get();

            // The first start finds no such file; each later one must still know all the ids of
            // the start just before it.
            if (Files::Exists(listedBefore))
                for (const std::string& id : Text::Split(Files::Read(listedBefore), "\n"))
                    ASSERT_TRUE(OrbiqSeenItems::HasBeenSeen(Showcase, id)) << "start " << start << ": " << id;
            EXPECT_FALSE(OrbiqSeenItems::HaveAllShowcaseCampaignsBeenSeen(showcase));
            // As the showcase marks what it shows.
            std::vector<std::string> listed;
            for (const ShowcasePtr& item : showcase) {
                OrbiqSeenItems::SetSeenWithoutSavingToDisk(Showcase, item->id(), true);
                listed.push_back(*item->id());
            }
            OrbiqSeenItems::SaveToDisk();
            Files::Write(listedBefore, Text::Join(listed, "\n"));
            EXPECT_THAT(world.log.Warnings(), IsEmpty());
        });
        EXPECT_LE(Files::Read(restarts.Folder() / FileName).size(), OrbiqSeenItemDatabase::MaxFileBytes);
    }
}

} // namespace
} // namespace VantrixOrbiqSDK
