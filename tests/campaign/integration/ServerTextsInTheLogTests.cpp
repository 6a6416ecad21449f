#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "tests/campaign/integration/CampaignPark.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Inside a JSON string: a line break and a line that reads like one of the game's, and a terminal's colour.
constexpr char FORGED[] = R"(\r\n[Error] FORGED LINE \u001b[31mred)";
/// How the log shows it.
constexpr char SHOWN[] = R"(\r\n[Error] FORGED LINE \x1B[31mred)";

std::string Json(const std::string& text)
{
    return Text::Replace(text, "'", "\"");
}

TEST(ServerTextsInTheLog, AreCutAndEscapedAndAFailingPollDoesNotFillTheFile)
{
    // Every other poll fails with a message of 1.9 MB; the others announce a reward whose campaign name forges a line,
    // and a notification whose id holds a NUL.
    const std::string message = FORGED + std::string(1'900'000, 'x');
    const std::string failure = Json("{'response_code':1011,'message':'" + message + "'}");
    const std::string announcement =
        Json("{'response_code':1000,'user_id':'player','data':[{'notification_id':'n\\u0000ul','notification_type':'IN_"
             "GAME_REWARD'},"
             "{'notification_id':'r1','notification_type':'IN_GAME_REWARD','notification_data':{'campaign_id':'hat',"
             "'campaign_name':'Hat" +
             std::string(FORGED) + "','currency':{'currency_name':'Gems'},'currency_amount':7}}]}");
    CampaignServer server;
    std::atomic<int> polls = 0;
    server.On(CampaignServer::NOTIFICATIONS, [&](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{.body = ++polls % 2 ? failure : announcement, .contentType = "application/json"};
    });
    server.On(CampaignServer::REWARD_CLAIMS, {.body = failure, .contentType = "application/json"});
    CampaignPark park(server.Url(), {}, [] { Store::SetString("OrbiqUserID", "player"); });
    park.Wait(600);
    EXPECT_GE(polls, 20);

    const std::filesystem::path file = Files::DataFolder() / "log.txt";
    const std::string log = Files::Read(file);
    EXPECT_LT(log.size(), size_t{1} << 20);
    EXPECT_THAT(log, Not(HasSubstr("\x1b")));
    EXPECT_THAT(log, Not(HasSubstr(std::string(1, '\0'))));
    // The file ends its lines as "\r\n", and no line holds a line break of its own.
    std::vector<std::string> lines = Text::Split(log, '\n');
    for (std::string& line : lines) {
        if (line.ends_with('\r'))
            line.pop_back();
        EXPECT_FALSE(line.starts_with("[Error] FORGED")) << line;
        EXPECT_THAT(line, Not(HasSubstr("\r")));
        EXPECT_LT(line.size(), 400u);
    }
    EXPECT_THAT(lines, Contains(std::string(SHOWN) + std::string(160 - std::string_view(SHOWN).size(), 'x') +
                                "... (1900030 bytes in all)"));
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr("Hat" + std::string(SHOWN)), HasSubstr("queued"))));
    EXPECT_THAT(lines, Contains("Notification 'n\\x00ul' has no reward, and is skipped."));
}

} // namespace
