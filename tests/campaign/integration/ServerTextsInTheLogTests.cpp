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

/// Invisible characters that turn a line's direction, begin an isolate, or hide a space.
constexpr char REORDERED[] = "A\u202EB\u2066C\u200BD";
/// How the log shows them.
constexpr char REORDERED_SHOWN[] = R"(A\u202EB\u2066C\u200BD)";

std::string Json(const std::string& text)
{
    return Text::Replace(text, "'", "\"");
}

/// Nothing that the server sent reaches the text raw, begins a line of its own or runs on for long.
void ExpectNoneRawAndShortLines(const std::string& text)
{
    for (const char* invisible : {"\u202E", "\u2066", "\u200B"})
        EXPECT_THAT(text, Not(HasSubstr(invisible)));
    EXPECT_THAT(text, Not(HasSubstr("\x1b")));
    EXPECT_THAT(text, Not(HasSubstr(std::string(1, '\0'))));
    // Lines end as "\r\n" in the file and as "\n" on the terminal, and no line holds a line break of its own.
    for (const std::string& line : Text::Split(Text::Replace(text, "\r\n", "\n"), '\n')) {
        EXPECT_FALSE(line.starts_with("[Error] FORGED")) << line;
        EXPECT_THAT(line, Not(HasSubstr("\r")));
        EXPECT_LT(line.size(), 400u);
    }
}

TEST(ServerTextsInTheLog, AreCutAndEscapedAndAFailingPollDoesNotFillTheFile)
{
    // Every other poll fails with a message of 1.9 MB; the others announce a reward whose campaign name forges a line,
    // a notification whose id holds a NUL, and one whose id turns the line's direction. The reward's ids and names do
    // so too, as do the refused claim's message and the board's picture, a long address that cannot be read.
    const std::string message = FORGED + std::string(1'900'000, 'x');
    const std::string failure = Json("{'response_code':1011,'message':'" + message + "'}");
    const std::string reordered = Json("{'response_code':1011,'message':'" + std::string(REORDERED) + "'}");
    const std::string announcement =
        Json("{'response_code':1000,'user_id':'player','data':[{'notification_id':'n\\u0000ul','notification_type':'IN_"
             "GAME_REWARD'},{'notification_id':'" +
             std::string(REORDERED) + "','notification_type':'IN_GAME_REWARD'}," +
             "{'notification_id':'r1','notification_type':'IN_GAME_REWARD','notification_data':{'campaign_id':'hat" +
             REORDERED + "','campaign_name':'Hat" + std::string(FORGED) + REORDERED +
             "','currency':{'currency_name':'Gems" + REORDERED + "'},'currency_amount':7}}]}");
    const std::string picture = "content://" + std::string(3000, 'p') + REORDERED + "\\t";
    CampaignServer server;
    server.Offer({"hat" + std::string(REORDERED)});
    server.Answer(CampaignServer::ADS, 1000,
                  "'session_id':'s" + std::string(REORDERED) +
                      "','ad_settings':{'min_screen_area':0.01},'data':[{'texture_id':'TestLandscape','texture_width':"
                      "16,'texture_height':9,'texture_surfaces':[{'surface_width':16,'surface_height':9,"
                      "'surface_asset':{'campaign_id':'soda" +
                      REORDERED + "','asset_image':'" + picture + "'}}]}]");
    std::atomic<int> polls = 0;
    server.On(CampaignServer::NOTIFICATIONS, [&](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{.body = ++polls % 2 ? failure : announcement, .contentType = "application/json"};
    });
    server.On(CampaignServer::REWARD_CLAIMS, {.body = reordered, .contentType = "application/json"});
    testing::internal::CaptureStderr();
    CampaignPark park(server.Url(), {}, [] { Store::SetString("OrbiqUserID", "player"); });
    park.Wait(600);
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_GE(polls, 20);

    const std::filesystem::path file = Files::DataFolder() / "log.txt";
    const std::string log = Files::Read(file);
    EXPECT_LT(log.size(), size_t{1} << 20);
    ExpectNoneRawAndShortLines(log);
    ExpectNoneRawAndShortLines(terminal);
    const std::vector<std::string> lines = Text::Split(Text::Replace(log, "\r\n", "\n"), '\n');
    EXPECT_THAT(lines, Contains(std::string(SHOWN) + std::string(160 - std::string_view(SHOWN).size(), 'x') +
                                "... (1900030 bytes in all)"));
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr(fmt::format("Hat{0}{1} - 7 Gems{1}", SHOWN, REORDERED_SHOWN)),
                                      HasSubstr("queued"))));
    EXPECT_THAT(lines, Contains(HasSubstr("claims: sha256:cdb59355 - hat" + std::string(REORDERED_SHOWN))));
    EXPECT_THAT(lines, Contains("Notification 'n\\x00ul' has no reward, and is skipped."));
    EXPECT_THAT(lines, Contains(fmt::format("Notification '{}' has no reward, and is skipped.", REORDERED_SHOWN)));
    EXPECT_THAT(lines, Contains(REORDERED_SHOWN)) << "the refused claim's message";
    EXPECT_THAT(lines, Contains(HasSubstr("Cannot read " + std::string(160, 'p') + "... (3014 bytes in all)")));
    EXPECT_THAT(terminal, HasSubstr("Cannot read " + std::string(160, 'p') + "... (3014 bytes in all)"));
}

} // namespace
