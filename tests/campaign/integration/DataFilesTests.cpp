// The campaign service's files in the data folder, far larger than play could make them, as a damaged disk or a bad
// restore leaves them. The park must still open and the files must still be cleared in their usual way, promptly: these
// tests run under a time limit that a slow start exceeds.

#include "campaign/client/impressions/OrbiqInGameAdImpressionEventCache.h"
#include "campaign/presentation/claims/SamplePendingClaimCache.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "tests/campaign/integration/CampaignPark.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr int LINES = 2'000'000;

std::string Id(std::string_view kind, int number)
{
    return fmt::format("{}-{:07}", kind, number);
}

/// Lines in the file's own form, with a tab after the key.
std::string PendingClaims(int count)
{
    std::string text = "uid\tplayer\n";
    for (int claim = 0; claim < count; ++claim)
        text += fmt::format("cid\t{}\n", Id("campaign", claim));
    return text;
}

/// Each event takes eight lines, as the game writes it.
std::string PendingImpressionEvents(int count)
{
    std::string text = "uid\tplayer\n";
    for (int event = 0; event < count; ++event)
        text += fmt::format("eid\t{}\ntid\tboard\ngon\tPark/Boards/{}\ncid\tsummer\naiu\thttps://ads.test/{}.png\n"
                            "ldc\t1\nsct\t1000\t2000\nsct\t3000\t4000\n",
                            Id("1893456000000_event", event), event % 50, event % 7);
    return text;
}

TEST(CampaignDataFiles, MillionsOfPendingClaimsAreClaimedAtStartAndClearedOnConfirmation)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "OrbiqPendingClaims.odb";
    Files::Write(file, PendingClaims(LINES - 1));

    CampaignServer server;
    CampaignPark park(server.Url(), OpenPark::In(folder.Path()));
    ASSERT_TRUE(park.WaitUntil([&] { return Files::Read(file).empty(); }, 30));

    // Only damage makes a file of that size, and the claims past its first 16 MiB are not read.
    const std::vector<std::string> claims = server.Bodies(CampaignServer::REWARD_CLAIMS);
    ASSERT_THAT(claims, SizeIs(1));
    EXPECT_THAT(claims[0], HasSubstr(Id("campaign", 0)));
    EXPECT_THAT(claims[0], HasSubstr(Id("campaign", 350'000)));
    EXPECT_THAT(claims[0], Not(HasSubstr(Id("campaign", LINES - 2))));
    EXPECT_EQ(park.log.Count("OrbiqPendingClaims.odb is longer than"), 1);
}

TEST(CampaignDataFiles, MillionsOfLinesOfPendingImpressionEventsAreSentAtStartAndClearedWhenAccepted)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "OrbiqPendingInGameAdImpressionEvents.odb";
    Files::Write(file, PendingImpressionEvents(LINES / 8));

    CampaignServer server;
    CampaignPark park(server.Url(), OpenPark::In(folder.Path()));
    ASSERT_TRUE(park.WaitUntil([&] { return Files::Read(file).empty(); }, 30));

    // Of the events within the first 16 MiB, the newest are sent, as many as a send may carry.
    const std::string whole = PendingImpressionEvents(LINES / 8);
    const std::string read = whole.substr(0, whole.find_last_of('\n', (16 << 20) - 1) + 1);
    const size_t lastRead = read.rfind("\neid\t") + 5;
    const std::string newestRead = read.substr(lastRead, read.find('\n', lastRead) - lastRead);
    const std::vector<std::string> sends = server.Bodies(CampaignServer::IMPRESSIONS);
    ASSERT_THAT(sends, SizeIs(1));
    EXPECT_LE(sends[0].size(), size_t{64} << 10);
    EXPECT_THAT(sends[0], HasSubstr(fmt::format("\"{}\"", newestRead)));
    EXPECT_THAT(sends[0], Not(HasSubstr(Id("1893456000000_event", 0))));
    EXPECT_EQ(park.log.Count("OrbiqPendingInGameAdImpressionEvents.odb is longer than"), 1);
}

TEST(CampaignDataFiles, MalformedLinesPastTheFirstFewAreCountedInOneWarning)
{
    struct Case {
        std::string line, fileName;
        std::function<void(const std::filesystem::path&)> read;
    };
    const Case cases[] = {
        {"cid\n", "damaged.odb", [](const auto& file) { SamplePendingClaimCache().Init(file); }},
        {"sct\t1\n", "the pending impression events file",
         [](const auto& file) { OrbiqInGameAdImpressionEventCache().Init(file); }},
    };
    const TemporaryFolder folder;
    for (const Case& each : cases) {
        const auto file = folder.Path() / "damaged.odb";
        std::string text;
        for (int line = 0; line < 100'000; ++line)
            text += each.line;
        Files::Write(file, text);

        const LogCapture log;
        each.read(file);
        EXPECT_THAT(log.Warnings(), SizeIs(21)) << each.fileName;
        EXPECT_EQ(log.Warnings().back(), "99980 more malformed lines of " + each.fileName + " were skipped.");
    }
}

} // namespace
