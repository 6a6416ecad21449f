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

/// How the log begins a server's message.
constexpr char SERVER_SAYS[] = "The campaign server says: ";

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
    EXPECT_THAT(lines, Contains(SERVER_SAYS + std::string(SHOWN) +
                                std::string(160 - std::string_view(SHOWN).size(), 'x') + "... (1900030 bytes in all)"));
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr(fmt::format("Hat{0}{1} - 7 Gems{1}", SHOWN, REORDERED_SHOWN)),
                                      HasSubstr("queued"))));
    EXPECT_THAT(lines, Contains(HasSubstr("claims: sha256:cdb59355 - hat" + std::string(REORDERED_SHOWN))));
    EXPECT_THAT(lines, Contains("Notification 'n\\x00ul' has no reward, and is skipped."));
    EXPECT_THAT(lines, Contains(fmt::format("Notification '{}' has no reward, and is skipped.", REORDERED_SHOWN)));
    EXPECT_THAT(lines, Contains(SERVER_SAYS + std::string(REORDERED_SHOWN))) << "the refused claim's message";
    EXPECT_THAT(lines, Contains(HasSubstr("Cannot read " + std::string(160, 'p') + "... (3014 bytes in all)")));
    EXPECT_THAT(terminal, HasSubstr("Cannot read " + std::string(160, 'p') + "... (3014 bytes in all)"));
}

/// The lines of the log file.
std::vector<std::string> LogFileLines()
{
    return Text::Split(Text::Replace(Files::Read(Files::DataFolder() / "log.txt"), "\r\n", "\n"), '\n');
}

/// Answers what is asked there with a refusal whose message is that line, under that HTTP status.
void Refuse(CampaignServer& server, const std::string& path, const std::string& message, int status = 200)
{
    server.On(path, {.status = status,
                     .body = Json("{'response_code':1011,'message':'" + message + "'}"),
                     .contentType = "application/json"});
}

/// The message reaches the log file, and only in lines that say that the server sent it.
void ExpectOnlyMarkedAsTheServers(const std::string& message)
{
    std::vector<std::string> quoting;
    for (const std::string& line : LogFileLines())
        if (Text::Contains(line, message))
            quoting.push_back(line);
    EXPECT_THAT(quoting, Not(testing::IsEmpty()));
    for (const std::string& line : quoting)
        EXPECT_THAT(line, HasSubstr(SERVER_SAYS + message));
}

TEST(ServerMessages, ThatReadLikeTheGamesOwnLineAreMarkedAsTheServers)
{
    constexpr char CONFIRMED[] = "Removed pending claims: sha256:cdb59355 - hat";
    CampaignServer server;
    Refuse(server, CampaignServer::NOTIFICATIONS, CONFIRMED);
    CampaignPark park(server.Url(), {}, [] { Store::SetString("OrbiqUserID", "player"); });
    park.Wait(60);

    ASSERT_GE(server.Bodies(CampaignServer::NOTIFICATIONS).size(), 2u);
    const std::vector<std::string> lines = LogFileLines();
    EXPECT_THAT(lines, Not(Contains(CONFIRMED)));
    EXPECT_THAT(lines, Contains(SERVER_SAYS + std::string(CONFIRMED)));
    ExpectOnlyMarkedAsTheServers(CONFIRMED);
}

/// A place of the game that logs a server's refusal: what the server refuses there, and what brings the game to ask.
struct QuotingPlace {
    std::string name;
    std::function<void(CampaignServer&, const std::string& message)> serve;
    std::function<void(CampaignPark&)> play = [](CampaignPark& park) { park.Wait(10); };

    friend void PrintTo(const QuotingPlace& place, std::ostream* out) { *out << place.name; }
};

/// Each message begins as a line of the game's own does.
const QuotingPlace QUOTING_PLACES[] = {
    {"ImpressionsRefused",
     [](CampaignServer& server, const std::string& message) {
         Advertise(server);
         Refuse(server, CampaignServer::IMPRESSIONS, message);
     },
     [](CampaignPark& park) { park.Wait(35); }},
    {"AdsRefused",
     [](CampaignServer& server, const std::string& message) { Refuse(server, CampaignServer::ADS, message); }},
    {"RewardClaimRefused",
     [](CampaignServer& server, const std::string& message) {
         server.Answer(CampaignServer::NOTIFICATIONS, 1000,
                       "'data':[" + CampaignServer::Reward("hat", "Gems", 7) + "]");
         Refuse(server, CampaignServer::REWARD_CLAIMS, message);
     },
     [](CampaignPark& park) { park.Wait(30); }},
    {"ShowcaseRefused",
     [](CampaignServer& server, const std::string& message) { Refuse(server, CampaignServer::SHOWCASE, message); }},
    {"ShowcaseRefusedWithAnHttpError",
     [](CampaignServer& server, const std::string& message) {
         Refuse(server, CampaignServer::SHOWCASE, message, 503);
     }},
    {"CampaignsRefusedAtStartAndInTheTab",
     [](CampaignServer& server, const std::string& message) { Refuse(server, CampaignServer::CAMPAIGNS, message); },
     [](CampaignPark& park) {
         park.OpenTab();
         park.Wait(5);
     }},
    {"HistoryRefusedAtStartAndInItsFlow",
     [](CampaignServer& server, const std::string& message) { Refuse(server, CampaignServer::HISTORY, message); },
     [](CampaignPark& park) {
         VantrixOrbiqFacade::HandleCampaignHistoryFlow();
         park.Wait(5);
     }},
    {"PrizeRefused",
     [](CampaignServer& server, const std::string& message) { Refuse(server, CampaignServer::PRIZE, message); },
     [](CampaignPark& park) {
         park.OpenTab();
         EXPECT_TRUE(park.WaitForPopup(CampaignPopup::PROMOTION));
         park.ClosePopup();
         OrbiqCampaignManager::OnCharactersExitSimulator(1000);
         park.TapWhenReady("CAMPAIGN_CLAIM_BTN", 5);
         park.Wait(5);
     }},
};

class ServerMessage : public testing::TestWithParam<QuotingPlace> {};

INSTANTIATE_TEST_SUITE_P(Where, ServerMessage, testing::ValuesIn(QUOTING_PLACES),
                         [](const auto& test) { return test.param.name; });

TEST_P(ServerMessage, IsMarkedAsTheServersInEachLineThatQuotesIt)
{
    const std::string message = "In-game rewards: 3 queued, " + GetParam().name + ".";
    CampaignServer server;
    GetParam().serve(server, message);
    CampaignPark park(server.Url(), {}, [] { Store::SetString("OrbiqUserID", "player"); });
    GetParam().play(park);
    ExpectOnlyMarkedAsTheServers(message);
}

} // namespace
