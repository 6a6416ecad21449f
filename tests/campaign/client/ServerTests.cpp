/*
 * Drives the connection against a loopback server and checks three things: the request that
 * arrives, the answer that the callback gets, and what the log says. A test first sets the reply,
 * which stays in force for later requests until it is replaced, then starts an operation and steps
 * the client until the answer is there. Polling has no single answer to await, so its tests let
 * time pass and look at what was reported. The log gathers over a whole test, so loops that count
 * warnings or errors clear it before each round.
 */
#include "campaign/client/LogUtils.h"
#include "campaign/client/PresentationHooks.h"
#include "campaign/client/api/ReadingTurns.h"
#include "campaign/client/api/ReplyLists.h"
#include "campaign/client/events/OrbiqEvents.h"
#include "campaign/client/text/TextBible.h"
#include "campaign/client/web/OrbiqWeb.h"
#include "platform/device/Device.h"
#include "platform/device/Journal.h"
#include "tests/campaign/client/ClientWorld.h"

#include <condition_variable>
#include <mutex>

namespace VantrixOrbiqSDK {
namespace {

using namespace testing;

using enum LoopbackServer::EDelivery;

// Adds to the shared fixture an exact check of the last request and a campaigns request that waits
// for its answer.
class Server : public ClientTest {
protected:
    /// `members` are the operation's own, ahead of those that every body ends with.
    void ExpectPosted(const std::string& path, const std::string& members)
    {
        const std::string common =
            "'language':'en','sdk_version':'velmor-4.7.0','key':'test-secret','model':'Velmor Desktop',"
            "'platform':'android','game_engine':'velmor 1.0.0','render_pipeline':'BuiltinRenderPipeline'";
        // Looks at the newest request, so the check belongs right after the operation it is about.
        // The request is a copy, which lets the headers be looked up with [].
        auto request = server.Requests().back();
        EXPECT_EQ(request.method + " " + request.target, "POST " + path);
        // The bodies are compared as whole texts, so the order of members counts, and a member
        // that should not be sent makes the test fail. `members` must end with a comma unless it
        // is empty: "'country':'DE'," gives a body that begins {"country":"DE","language":"en".
        EXPECT_EQ(request.body, Text::Replace("{" + members + common + "}", "'", "\""));
        EXPECT_EQ(request.headers["CONTENT-TYPE"], "application/json; charset=utf-8");
        EXPECT_EQ(request.headers["ACCEPT"], "*/*");
        EXPECT_EQ(request.headers["ACCEPT-ENCODING"], "gzip");
        EXPECT_EQ(request.headers["USER-AGENT"],
                  "Mozilla/5.0 (Linux; Android OS 13; Velmor Desktop) VelmorPlayer/1.0.0 Mobile OrbiqSDK/velmor-4.7.0");
    }

    // Returns when the answer has arrived, so that the next campaigns request does not meet this
    // one still in progress.
    CampaignsAnswer Campaigns(OptionalText user = "u")
    {
        const CampaignsAnswer answer;
        connection->RequestCampaigns(user, answer);
        Await(answer);
        return answer;
    }
};

TEST_F(Server, CampaignOperationsPostTheirBodiesAndReadTheirRecords)
{
    // This one reply serves the showcase, campaigns and history requests below, as all three read
    // their records from a list in "data".
    Serve("{'response_code':'I_OK','message':'fine','user_id':'new','data':[{'campaign_id':'a'},{'campaign_id':'b'}]}");
    const Answer<std::optional<ShowcaseList>> showcase;
    connection->RequestCampaignShowcase(showcase, "DE");
    ASSERT_EQ(Await(showcase), Code::IOk);
    ExpectPosted("/prize_distribution/park/campaign_showcase", "'country':'DE',");
    EXPECT_EQ(showcase.Get()->at(1)->id(), "b");
    EXPECT_EQ(showcase->message, "fine");

    // Without a user the campaigns body leaves the user id out, while the history body sends it as
    // null. The id "new" that the server assigns then comes back through the callback.
    const CampaignsAnswer campaigns = Campaigns(std::nullopt);
    ExpectPosted("/prize_distribution/park/campaigns", "");
    EXPECT_THAT(campaigns.Get(), Optional(SizeIs(2)));
    EXPECT_EQ(campaigns.Get<1>(), "new");

    const HistoryAnswer history;
    connection->RequestCampaignHistory(std::nullopt, history);
    Await(history);
    ExpectPosted("/prize_distribution/park/prize_history", "'user_id':null,");
    EXPECT_THAT(history.Get(), Optional(SizeIs(2)));

    // The reply holds the members of a campaign and of its reward together, so the claim below can
    // be answered by it too. The end date must lie ahead of the test's clock, or the claim would
    // be refused before any request is sent.
    Serve(
        "{'response_code':1000,'data':{'campaign_id':'c1','end_date':'2031-01-01 00:00:00','redemption_code':'X-1'}}");
    const Answer<CampaignPtr, OptionalText> campaign;
    connection->RequestCampaign("u", campaign, "FR");
    Await(campaign);
    ExpectPosted("/prize_distribution/park/prize_campaign", "'user_id':'u','country':'FR',");
    // The reply names no user here, so the callback hands back the one that was asked for.
    EXPECT_EQ(campaign.Get<1>(), "u");

    const Answer<CampaignRewardPtr> claim;
    connection->ClaimCampaignPrize("u", campaign.Get(), claim);
    ASSERT_EQ(Await(claim), Code::IOk);
    ExpectPosted("/prize_distribution/park/prize", "'user_id':'u','campaign_id':'c1',");
    EXPECT_EQ(claim.Get()->redemptionCode(), "X-1");
    EXPECT_EQ(claim.Get()->campaign(), campaign.Get());
}

TEST_F(Server, RedemptionOperationsPostTheirBodies)
{
    Serve("{'response_code':1000,'data':{'png_code':'UElDVFVSRQ=='}}");
    const RewardPtr reward = MakeReward();
    // The server sends the code in both rounds, but it is passed on and kept in the cache only
    // when generation was asked for. The round without it must come first: it finds the cache
    // empty, and the second round fills it.
    for (const bool generate : {false, true}) {
        const QrAnswer qr;
        connection->RequestQRCode("u", reward, generate, qr);
        Await(qr);
        ExpectPosted("/prize_redemption/redemption_qr_code",
                     fmt::format("'user_id':'u','campaign_id':'c1','generate_code':{},", generate));
        EXPECT_EQ(qr.Get<2>(), generate ? OptionalText("UElDVFVSRQ==") : std::nullopt);
        EXPECT_EQ(connection->assetCache->GetQRCode("u", reward), qr.Get<2>());
    }

    const EmailAnswer email;
    connection->RequestRedemptionEmail("u", "c1", "a@b.c", email);
    EXPECT_EQ(Await(email), Code::IOk);
    ExpectPosted("/prize_redemption/redemption_email", "'user_id':'u','campaign_id':'c1','email':'a@b.c',");
    EXPECT_THAT(email->results, FieldsAre("u", "c1", "a@b.c"));

    const FlagAnswer cleared, refreshed;
    // An empty user id posts the reset member in place of a user id.
    connection->ClearRewards("", cleared);
    EXPECT_EQ(Await(cleared), Code::IOk);
    ExpectPosted("/prize_distribution/park/user_credentials", "'user_reset':'true',");
    connection->RefreshRedemptions("u", refreshed);
    EXPECT_EQ(Await(refreshed), Code::IOk);
    ExpectPosted("/notifications/redemption", "'user_id':'u',");

    const Answer<OptionalText, std::vector<std::string>> claimed;
    connection->ClaimInGameRewards("u", {"b", "a"}, claimed);
    EXPECT_EQ(Await(claimed), Code::IOk);
    // The ids keep the order in which the game gave them; they are not sorted.
    ExpectPosted("/prize_distribution/park/in_game_rewards", "'user_id':'u','campaign_ids':['b','a'],");

    Serve("{'response_code':1000,'data':[{'notification_id':'n'}]}");
    const NotificationsAnswer notifications;
    connection->RequestNotifications("u", {OrbiqNotificationType::IN_GAME_REWARD}, notifications);
    Await(notifications);
    ExpectPosted("/notifications/game_api", "'user_id':'u','notification_types':['IN_GAME_REWARD'],");
    EXPECT_EQ(notifications.Get<1>()->at(0)->id(), "n");
}

TEST_F(Server, AdOperationsPostTheirBodies)
{
    Serve("{'response_code':1000,'session_id':'s','data':[{'texture_id':'t','texture_surfaces':[{'surface_asset':{}}]}]"
          "}");
    // The override supplies the country of the ad request, which has no country argument of its
    // own.
    connection->SetCountryCodeOverride("DE");
    const AdsAnswer ads;
    connection->RequestInGameAds("u", OrbiqInGameAdType::Server, {"t"}, ads);
    ASSERT_EQ(Await(ads), Code::IOk);
    ExpectPosted(
        "/ad_distribution/in_game_ads",
        "'user_id':'u','texture_ids':['t'],'country':'DE','advertising_id':'00000000-0000-0000-0000-000000000000',");
    // The session id stands once at the top of the reply, and is expected on the asset, three
    // levels further down.
    EXPECT_EQ(ads.Get<1>()->at(0)->surfaces().at(0)->asset()->sessionId(), "s");

    // The missing surface id is posted as null. The link in the last member is not posted at all,
    // which the exact comparison of the body below proves.
    OrbiqInGameAdImpressionEvent event("e", {"", "t", std::nullopt, "A/B", "c", "i", {{"http://never.sent"}}});
    event.LoadCount = 2;
    event.ScreenTimes = {{1893456000000, 1893456001500}};
    const Answer<OptionalText, ImpressionEventList> sent;
    connection->SendInGameAdImpressionEvents("u", {event}, sent);
    EXPECT_EQ(Await(sent), Code::IOk);
    ExpectPosted("/notifications/analytics/in_game_ads_impressions",
                 "'user_id':'u','events':[{'event_id':'e','texture_id':'t','surface_id':null,'game_object_name':'A/B',"
                 "'campaign_id':'c','asset_image':'i','load_count':2,"
                 "'screen_times':[{'start_timestamp':1893456000000,'end_timestamp':1893456001500}]}],");
}

TEST_F(Server, AdSettingsBecomeTheImpressionThresholds)
{
    // Stays empty when the hook is not called, which tells "no thresholds given" apart from
    // thresholds that are all zero.
    std::optional<ImpressionThresholds> told;
    PresentationHooks::SetImpressionThresholds = [&](const ImpressionThresholds& thresholds) { told = thresholds; };
    // The first text is put in straight after 'response_code': and so can bring further members
    // with it. A reply without settings gives the defaults, such as an area of 0.03. Once settings
    // are there, what they leave out becomes 0 and not required, even if they are an array. A
    // number may come as text, "12.5"; a text that is no number becomes 0, yet the angle still
    // counts as required. An error code leaves the hook uncalled.
    const std::tuple<std::string, std::optional<ImpressionThresholds>, std::string> cases[] = {
        {"1000", ImpressionThresholds{0.03, false, 100, true, 55},
         "area = 3.00%; Max distance = Not required; Max angle = 55deg"},
        {"1000,'ad_settings':{'min_screen_area':0.05}", ImpressionThresholds{0.05, false, 0, false, 0},
         "missing session_id."},
        {"1000,'ad_settings':{'max_distance':'12.5','max_angle':'wide'}", ImpressionThresholds{0, true, 12.5, true, 0},
         "Invalid threshold: \"wide\" - Defaulting to 0."},
        {"1000,'ad_settings':[1],'user_id':{}", ImpressionThresholds{0, false, 0, false, 0}, "area = 0.00%"},
        {"1011,'ad_settings':{}", std::nullopt, ""},
    };
    for (const auto& [reply, expected, line] : cases) {
        SCOPED_TRACE(reply);
        told.reset();
        Serve("{'response_code':" + reply + "}");
        const AdsAnswer ads;
        connection->RequestInGameAds("u", OrbiqInGameAdType::Server, {}, ads);
        Await(ads);
        EXPECT_EQ(told, expected);
        // The list of textures is given exactly in those cases where thresholds are.
        EXPECT_EQ(ads.Get<1>().has_value(), expected.has_value());
        EXPECT_TRUE(log.Has(line));
    }
}

TEST_F(Server, EveryKindOfReplyEndsInOneCallbackWithTheRightCode)
{
    LogCapture::AllowException("Json");
    LogCapture::AllowException("WebError");
    const std::string failed = "RequestCampaigns failed due to a network error.";
    const std::string ok = R"({"response_code":1000})";
    // The text around the padding takes 44 bytes. Padding of the maximum less 100 therefore gives
    // a body 56 bytes below the limit, which is read, and padding of the full maximum gives one 44
    // bytes above it, which ends as a network error.
    const auto padded = [](size_t bytes) {
        return R"({"response_code":1000,"data":7,"padding":")" + std::string(bytes, 'x') + "\"}";
    };
    // The code may be a name in either style or a number as text, and 1500 is passed through as it
    // is. A body that cannot be parsed, or is null, gives 2001 with an empty message; one that
    // parses but has no message gives "<null>". The code in a readable body outweighs the HTTP
    // status: 500 with 1000 inside ends as 1000. A reply cut off on its way gives 2003 even though
    // the text it was to carry is valid.
    const struct {
        LoopbackServer::Reply reply;
        int code;
        std::string message;
    } cases[] = {
        {{.body = R"({"response_code":"e_invalid_api_key","message":"no"})"}, 1003, "no"},
        {{.body = R"({"response_code":"INoCampaigns"})"}, 1002, "<null>"},
        {{.body = R"({"response_code":"1500"})"}, 1500, "<null>"},
        {{.body = R"({"response_code":"i_novel"})"}, 2000, "<null>"},
        {{.body = R"({"response_code":"I_NOVEL"})"}, 2001, "<null>"},
        {{.status = 500, .body = R"({"response_code":1000,"message":"x"})"}, 1000, "x"},
        {{.body = ""}, 2001, ""},
        {{.body = "null"}, 2001, ""},
        {{.body = "[1,2]"}, 2001, "<null>"},
        {{.status = 502, .body = "<html>"}, 2001, ""},
        {{.body = ok.substr(0, 12)}, 2001, ""},
        {{.body = std::string(100'000, '[')}, 2001, ""},
        {{.body = padded(OrbiqWebRequest::MaxResponseBytes - 100)}, 1000, "<null>"},
        {{.body = padded(OrbiqWebRequest::MaxResponseBytes)}, 2003, failed},
        {LoopbackServer::Reply::Redirect(307, server.Url("/again")), 2001, ""},
        {{.body = ok, .delivery = CUT}, 2003, failed},
    };
    for (const auto& [reply, code, message] : cases) {
        SCOPED_TRACE(reply.body.substr(0, 60));
        AnswerAllWith(reply);
        const CampaignsAnswer answer = Campaigns();
        EXPECT_EQ(static_cast<int>(answer->code), code);
        EXPECT_EQ(answer->message, message);
        // 1002 brings a list just as 1000 does, so a caller may use it without treating the code
        // as a failure. Even "data":7 leaves a list in place.
        EXPECT_EQ(answer.Get().has_value(), code == 1000 || code == 1002);
        EXPECT_FALSE(connection->networkActive());
    }
    // The reply with status 500 ended in code 1000, but the failed status is still logged, with
    // the server's message.
    EXPECT_TRUE(log.Has("OrbiqServerAPI: RequestCampaigns failed: The campaign server says: x"));
    // "/again" answers with the same redirect to itself, so the chain ends only because the client
    // gives up, here after 32 requests to that path.
    EXPECT_EQ(Hits("/again"), 32);
}

TEST_F(Server, SilenceAndAnUntrustedCertificateAreNetworkErrors)
{
    LogCapture::AllowException("WebError");
    AnswerAllWith({.delivery = SILENCE});
    const FlagAnswer answer;
    connection->ClearRewards("u", answer);
    // 14 * 60 = 840 steps stay below the timeout of 15 seconds, so the callback must not have been
    // called yet. The 70 steps that follow take it past the limit: 910 steps against 900.
    Step(14 * 60);
    EXPECT_EQ(answer->calls, 0);
    Step(70);
    EXPECT_EQ(Await(answer), Code::ENetworkError);
    EXPECT_TRUE(log.Has("ClearRewards failed due to a network error. OrbiqWebFramework: Timeout after 15 seconds"));

    LoopbackServer stranger(LoopbackServer::EScheme::HTTPS);
    // The address can be changed only on the concrete API class, hence the cast; it throws if the
    // connection uses another kind of API.
    dynamic_cast<OrbiqServerAPI&>(connection->GetAPI()).BaseUrl = stranger.Url();
    EXPECT_EQ(Campaigns()->code, Code::ENetworkError);
    // The connection fails before a request is made, so neither the key nor the user id reaches
    // the other server.
    EXPECT_THAT(stranger.Requests(), IsEmpty());
}

TEST_F(Server, TheKeyAndThePlayerStayWithTheirServerWhilePicturesFollowRedirects)
{
    LoopbackServer stranger;
    stranger.On("/art.png",
                {.body = Asset::Create<Texture>(4, 4, Color::Red)->EncodePng(), .contentType = "image/png"});
    // A 307 keeps the method and the body. Following it would therefore post the key and the
    // player's id to the other server, so the client refuses and reports a network error.
    AnswerAllWith(LoopbackServer::Reply::Redirect(307, stranger.Url("/prize_distribution/park/campaigns")));
    EXPECT_EQ(Campaigns("player-1")->code, Code::ENetworkError);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Refused a redirect from " + server.Url())));
    EXPECT_THAT(stranger.Requests(), IsEmpty());

    // A picture is fetched without the key or the player's id, and here the redirect to another
    // server is followed.
    server.On("/art.png", LoopbackServer::Reply::Redirect(307, stranger.Url("/art.png")));
    // The outer optional records that the callback ran, whatever texture it was given.
    std::optional<Handle<Texture>> picture;
    connection->assetCache->GetTexture(server.Url("/art.png"), nullptr,
                                       [&](const std::string&, Handle<Texture> texture) { picture = texture; });
    ASSERT_TRUE(StepUntil([&] { return picture.has_value(); }));
    EXPECT_EQ((*picture)->Pixel(1, 1), Color::Red);
    // One request in all: the picture. The refused campaigns request has left no trace on this
    // server.
    EXPECT_EQ(stranger.Requests().size(), 1u);
}

TEST_F(Server, ARecordThatCannotBeReadCostsOnlyItself)
{
    LogCapture::AllowException("'json'");
    const std::string broken = "{'in_game_reward':{'currency_amount':5}}";
    // "data" is an object here, not a list, and its values are read as the records. "y" cannot be
    // read and is left out, which leaves two.
    Serve("{'response_code':1000,'data':{'x':{'campaign_id':'a'},'y':" + broken + ",'z':{'campaign_id':'b'}}}");
    EXPECT_THAT(Campaigns().Get(), Optional(SizeIs(2)));

    Serve("{'response_code':1000,'data':" + broken + "}");
    const Answer<CampaignPtr, OptionalText> single;
    connection->RequestCampaign("u", single);
    // For a single record there is nothing to fall back on: the code remains that of the reply and
    // the campaign is null, so a caller has to check both.
    EXPECT_EQ(Await(single), Code::IOk);
    EXPECT_EQ(single.Get(), nullptr);

    Serve("{'response_code':1001}");
    const HistoryAnswer history;
    connection->RequestCampaignHistory("u", history);
    // An unknown user yields an empty history, not a missing one.
    EXPECT_EQ(Await(history), Code::IUserDoesNotExist);
    EXPECT_THAT(history.Get(), Optional(IsEmpty()));
}

/// A reply's "data" of that many campaigns, "c0" first; the claim time of each is given in minutes.
std::string ListOf(size_t count, const std::function<int(size_t)>& claimMinute = {})
{
    std::vector<std::string> elements;
    for (size_t i = 0; i < count; ++i) {
        // Without a function all the claims share one time. Minute 1500 becomes day 1 + 1500 /
        // 1440 = 2, hour 1500 / 60 % 24 = 1 and minute 0, so "2030-01-02 01:00:00". Minutes must
        // stay below 31 * 1440 = 44640, or the day would run past the end of January.
        const int minute = claimMinute ? claimMinute(i) : 0;
        elements.push_back(fmt::format("{{'campaign_id':'c{}','claim_timestamp':'2030-01-{:02} {:02}:{:02}:00'}}", i,
                                       1 + minute / 1440, minute / 60 % 24, minute % 60));
    }
    return "{'response_code':1000,'data':[" + Text::Join(elements, ",") + "]}";
}

// Takes any list of pointers to records that have an optional id. A missing id becomes an empty
// text, so the result has as many entries as the list.
template <class List>
std::vector<std::string> IdsOf(const List& list)
{
    std::vector<std::string> ids;
    for (const auto& record : list)
        ids.push_back(record->id().value_or(""));
    return ids;
}

TEST_F(Server, ALongListKeepsItsFirstCampaignsOrItsNewestPrizesAndSaysSoOnce)
{
    const auto showcase = [&] {
        const Answer<std::optional<ShowcaseList>> answer;
        connection->RequestCampaignShowcase(answer);
        Await(answer);
        return IdsOf(answer.Get().value());
    };
    const auto campaigns = [&] { return IdsOf(Campaigns().Get().value()); };
    const auto history = [&] {
        const HistoryAnswer answer;
        connection->RequestCampaignHistory("u", answer);
        Await(answer);
        return IdsOf(answer.Get().value());
    };
    const auto first = [](size_t count) {
        std::vector<std::string> ids;
        for (size_t i = 0; i < count; ++i)
            ids.push_back(fmt::format("c{}", i));
        return ids;
    };
    struct Case {
        std::string_view list;
        std::function<std::vector<std::string>()> read;
        size_t most;
    };
    // Each list is tried at exactly its limit, where nothing may be dropped or logged, and then at
    // twenty times the limit, where one warning must name the list and the full number of entries.
    for (const Case& each : {Case{"showcase", showcase, ReplyLists::MostShowcaseItems},
                             Case{"campaigns", campaigns, ReplyLists::MostCampaigns},
                             Case{"history", history, ReplyLists::MostHistoryEntries}}) {
        SCOPED_TRACE(each.list);
        log.Clear();
        Serve(ListOf(each.most));
        EXPECT_EQ(each.read(), first(each.most)) << "a list at its limit is kept whole";
        EXPECT_THAT(log.Warnings(), IsEmpty());

        Serve(ListOf(each.most * 20));
        const std::vector<std::string> kept = each.read();
        EXPECT_THAT(log.Warnings(),
                    ElementsAre(HasSubstr(fmt::format("A {} reply lists {} entries", each.list, each.most * 20))));
        // The history entries above share one claim time, so this step does not check which of
        // them stay; the reply below gives them different times.
        if (each.list != "history") {
            EXPECT_EQ(kept, first(each.most));
            continue;
        }
        // The prizes are listed in no order of time: the newest are kept, in the order of the reply.
        const size_t listed = each.most + 51;
        // Multiplying by 37 scatters the times over the reply: with 100 entries the first four
        // would get minutes 0, 37, 74 and 11. The times do not repeat as long as `listed` is no
        // multiple of 37.
        const auto minute = [&](size_t i) { return static_cast<int>(i * 37 % listed); };
        Serve(ListOf(listed, minute));
        std::vector<std::string> newest;
        // Here `listed` is 51 above the limit, so the entries of minutes 0 to 50 are the ones to
        // go. Walking the indexes upwards gives the rest in the order of the reply, not of time.
        for (size_t i = 0; i < listed; ++i)
            if (minute(i) >= static_cast<int>(listed - each.most))
                newest.push_back(fmt::format("c{}", i));
        EXPECT_EQ(each.read(), newest);
    }
}

TEST_F(Server, AReplyOfFarMoreValuesThanARealOneIsNoReplyAndSaysSoOnceWhileTwentyThousandCampaignsAreRead)
{
    // The zeros and their commas take 999,950 + 999,949 bytes and the text around them 32, which
    // makes the 1,999,931 of the warning. Such a reply is within the limit on bytes, and it is the
    // number of values that has it refused.
    const std::vector<std::string> zeros(999'950, "0");
    Serve("{'response_code':1000,'data':[" + Text::Join(zeros, ",") + "]}");
    const CampaignsAnswer refused;
    connection->RequestCampaigns("u", refused);
    EXPECT_EQ(Await(refused), Code::EUnknown);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("A reply of 1999931 bytes holds more than 262144 values")));

    // Small ones, so that this many fill a reply.
    std::vector<std::string> campaigns;
    for (size_t i = 0; i < 20'000; ++i)
        campaigns.push_back(fmt::format(
            "{{'campaign_id':'c{}','campaign_name':'Win a hat {}','end_date':'2031-01-01 00:00:00'}}", i, i));
    // Each campaign takes about 92 bytes and holds three texts, so the reply comes to some 1.8 MB,
    // close in size to the refused one but with far fewer values. It has to be read, and then cut
    // to the limit of the showcase.
    Serve("{'response_code':1000,'data':[" + Text::Join(campaigns, ",") + "]}");
    const Answer<std::optional<ShowcaseList>> showcase;
    connection->RequestCampaignShowcase(showcase);
    EXPECT_EQ(Await(showcase), Code::IOk);
    const std::vector<std::string> kept = IdsOf(showcase.Get().value());
    ASSERT_EQ(kept.size(), ReplyLists::MostShowcaseItems);
    // The last id kept is that of the last place within the limit, so it is the front of the list
    // that stays.
    EXPECT_EQ(kept.back(), fmt::format("c{}", ReplyLists::MostShowcaseItems - 1));
}

TEST_F(Server, AnAdReplyOfManyTexturesKeepsItsFirstAndSaysSoOnce)
{
    std::vector<std::string> textures;
    for (size_t i = 0; i < ReplyLists::MostAdTextures * 20; ++i)
        textures.push_back(fmt::format("{{'texture_id':'t{}'}}", i));
    Serve("{'response_code':1000,'session_id':'s','data':[" + Text::Join(textures, ",") + "]}");
    const AdsAnswer ads;
    connection->RequestInGameAds("u", OrbiqInGameAdType::Server, {"t0"}, ads);
    ASSERT_EQ(Await(ads), Code::IOk);
    std::vector<std::string> kept;
    for (const AdTextureInfoPtr& info : ads.Get<1>().value())
        kept.push_back(info->textureId().value_or(""));
    std::vector<std::string> first;
    for (size_t i = 0; i < ReplyLists::MostAdTextures; ++i)
        first.push_back(fmt::format("t{}", i));
    EXPECT_EQ(kept, first);
    // Unlike the lists above, this matcher lets other warnings stand beside the one it looks for,
    // which must still occur exactly once.
    EXPECT_THAT(log.Warnings(),
                Contains(HasSubstr(fmt::format("A texture reply lists {} entries: the first {} are kept.",
                                               textures.size(), ReplyLists::MostAdTextures)))
                    .Times(1));
}

TEST_F(Server, ALongListThatKeepsFewerThanItsLimitSaysHowManyItKept)
{
    LogCapture::AllowException("'json'");
    // `kept` is the word by which the warning names the chosen entries, `unreadable` an element
    // that the list's reader drops, and `read` makes the request and returns how many records came
    // through.
    struct Case {
        std::string list;
        std::string kept;
        size_t most;
        std::string unreadable;
        std::function<size_t()> read;
    };
    const auto showcase = [&] {
        const Answer<std::optional<ShowcaseList>> answer;
        connection->RequestCampaignShowcase(answer);
        Await(answer);
        return answer.Get().value().size();
    };
    const auto history = [&] {
        const HistoryAnswer answer;
        connection->RequestCampaignHistory("u", answer);
        Await(answer);
        return answer.Get().value().size();
    };
    const std::string brokenCampaign = "{'in_game_reward':{'currency_amount':5}}";
    for (const Case& each : {Case{"showcase", "first", ReplyLists::MostShowcaseItems, "null", showcase},
                             Case{"campaigns", "first", ReplyLists::MostCampaigns, brokenCampaign,
                                  [&] { return Campaigns().Get().value().size(); }},
                             Case{"history", "newest", ReplyLists::MostHistoryEntries, brokenCampaign, history}}) {
        SCOPED_TRACE(each.list);
        // Sixty that cannot be read, among fifty more than the limit.
        std::vector<std::string> elements(60, each.unreadable);
        for (size_t i = 0; i < each.most - 10; ++i)
            elements.push_back(fmt::format("{{'campaign_id':'c{}'}}", i));
        log.Clear();
        Serve("{'response_code':1000,'data':[" + Text::Join(elements, ",") + "]}");
        EXPECT_EQ(each.read(), each.most - 10);
        // The warning must give the number that was really kept, 10 below the limit, and not the
        // limit itself.
        EXPECT_THAT(log.Warnings(),
                    ElementsAre(HasSubstr(fmt::format("A {} reply lists {} entries: the {} {} are kept.", each.list,
                                                      each.most + 50, each.kept, each.most - 10))));
    }
}

TEST_F(Server, LongRepliesThatArriveTogetherAreReadOneAFrame)
{
    // Far more textures than are kept, so that each reply takes some 300 KB.
    std::vector<std::string> textures;
    for (size_t i = 0; i < 15'000; ++i)
        textures.push_back(fmt::format("{{'texture_id':'t{}'}}", i));
    const std::string reply =
        Text::Replace("{'response_code':1000,'session_id':'s','data':[" + Text::Join(textures, ",") + "]}", "'", "\"");
    // A reply longer than the share of one frame is what makes the second wait its turn; with
    // shorter ones the test would prove nothing.
    ASSERT_GT(reply.size(), ReadingTurns::FrameBytes);
    // Both are answered at once, when both have been asked.
    std::mutex mutex;
    std::condition_variable asked;
    int requests = 0;
    // The first request waits here until the second has come in. Waiting releases the mutex, so
    // the other handler can enter, raise the count and wake it. The five seconds keep the server
    // from hanging if a second request never arrives.
    server.On("/ad_distribution/in_game_ads", [&](const LoopbackServer::Request&) {
        std::unique_lock lock(mutex);
        ++requests;
        asked.notify_all();
        asked.wait_for(lock, std::chrono::seconds(5), [&] { return requests == 2; });
        return LoopbackServer::Reply{.body = reply, .contentType = "application/json"};
    });
    // Holds the frame of each callback, in the order in which they came.
    std::vector<int64_t> frames;
    for (int request = 0; request < 2; ++request)
        connection->RequestInGameAds(
            "u", OrbiqInGameAdType::Server, {"t0"},
            [&](const OptionalText&, const std::optional<AdTextureInfoList>& infos, Code, const std::string&) {
                EXPECT_THAT(infos, Optional(SizeIs(ReplyLists::MostAdTextures)));
                frames.push_back(Clock::Frame());
            });
    StepUntil([&] { return frames.size() == 2; });
    // Both frames must be there before they are indexed, as the wait above can also end without
    // them.
    ASSERT_EQ(frames.size(), 2u);
    // Exactly one frame apart: not read in the same frame, and no frame wasted in between.
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(Server, OneSingleRequestAtATimeInEachEnvironment)
{
    Serve("{'response_code':1000,'data':[{'campaign_id':'a'}]}");
    // This first round leaves a list of one campaign behind, which the refused request below is
    // then given.
    Campaigns();

    const CampaignsAnswer first, second, live;
    const AdsAnswer ads;
    connection->RequestCampaigns("u", first);
    connection->RequestCampaigns("other", second);
    // The refusal comes during the call itself, so the code is checked without awaiting it. It
    // holds although the second request names another user.
    ASSERT_EQ(second->code, Code::EBusyTryAgain);
    EXPECT_EQ(second->message, "Cannot perform RequestCampaigns. Another request in progress. Try again later.");
    EXPECT_EQ(second->quoted, second->message) << "the game's own";
    // A busy answer still carries the campaigns read before, so the game has something to show.
    EXPECT_THAT(second.Get(), Optional(SizeIs(1)));
    EXPECT_TRUE(connection->networkActive());

    // An ad request may run beside the campaigns request, and so may a second campaigns request
    // once the environment has changed. All three must end well.
    connection->RequestInGameAds("u", OrbiqInGameAdType::Server, {}, ads);
    connection->environment(OrbiqEnvironment::Production);
    connection->RequestCampaigns("u", live);
    EXPECT_THAT((std::array{Await(first), Await(ads), Await(live)}), Each(Code::IOk));
    // Two hits: the round at the start and `first`. The refused request never reached the server,
    // and the one for the other environment went to a path under "/live/" with that environment's
    // key.
    EXPECT_EQ(Hits("/prize_distribution/park/campaigns"), 2);
    EXPECT_THAT(server.Requests(), Contains(AllOf(Field(&LoopbackServer::Request::path, StartsWith("/live/")),
                                                  Field(&LoopbackServer::Request::body, HasSubstr("live-secret")))));
}

TEST_F(Server, AMissingOrExpiredCampaignIsRefusedWithoutARequest)
{
    // A campaign without an end date counts as expired, just like one whose date has passed.
    const std::tuple<CampaignPtr, Code, std::string> cases[] = {
        {nullptr, Code::ECampaignNull, "Campaign was null."},
        {MakeCampaign("{'end_date':'2030-01-01 00:00:00'}"), Code::ENoPrizes, "Campaign expired."},
        {MakeCampaign("{}"), Code::ENoPrizes, "Campaign expired."},
    };
    for (const auto& [campaign, code, message] : cases) {
        const Answer<CampaignRewardPtr> claim;
        connection->ClaimCampaignPrize("u", campaign, claim);
        // The answer is there as soon as the call returns, and no request is left running
        // afterwards.
        EXPECT_EQ(claim->code, code);
        EXPECT_EQ(claim->message, message);
        EXPECT_EQ(claim->quoted, message) << "the game's own";
    }
    EXPECT_FALSE(connection->networkActive());
}

TEST_F(Server, AReplyInTheWordsOfTheGamesOwnTextsIsStillQuotedAsTheServers)
{
    Serve("{'response_code':1000,'data':[]}");
    // Brings about two refusals that the game words itself, one for an expired campaign and one
    // for a busy connection, so that their exact texts can be sent back as server messages.
    const Answer<CampaignRewardPtr> expired;
    connection->ClaimCampaignPrize("u", MakeCampaign("{}"), expired);
    const CampaignsAnswer first, busy;
    connection->RequestCampaigns("u", first);
    connection->RequestCampaigns("u", busy);
    Await(first);
    ASSERT_EQ(expired->quoted, "Campaign expired.") << "the game's own";
    ASSERT_EQ(busy->quoted, busy->message) << "the game's own";
    // The words are the same, so they cannot show who spoke. The quoted form must follow from
    // where the message came from: the server's gets the prefix, the game's own does not.
    for (const std::string& own : {expired->message, busy->message}) {
        SCOPED_TRACE(own);
        Serve("{'response_code':1011,'message':'" + own + "'}");
        const CampaignsAnswer refused;
        connection->RequestCampaigns("u", refused);
        ASSERT_EQ(Await(refused), Code::EServiceUnavailable);
        EXPECT_EQ(refused->quoted, "The campaign server says: " + own);
    }
}

TEST_F(Server, RequestsOutliveTheConnectionAndAFailingCallback)
{
    LogCapture::AllowException("careless");
    Serve("{'response_code':1000}");
    // This callback throws. The exception must end in the log, without reaching the loop that
    // steps the client or keeping the other answers from arriving.
    connection->ClaimInGameRewards("u", {}, [] { throw std::runtime_error("careless"); });
    const CampaignsAnswer real, simulated;
    connection->RequestCampaigns("u", real);
    // 7 is cast to the environment type without being checked, and the request made under it must
    // still be answered with IOk.
    connection->environment(static_cast<OrbiqEnvironment>(7));
    connection->RequestCampaigns("u", simulated);

    // The connection goes away while its requests are still open. Their callbacks have to run all
    // the same, so a request cannot depend on the connection being alive when its reply comes.
    DestroyNow(&connection->Owner());
    EXPECT_FALSE(OrbiqConnect::instance());
    EXPECT_EQ(Await(real), Code::IOk);
    EXPECT_EQ(Await(simulated), Code::IOk);
    EXPECT_TRUE(StepUntil([&] { return log.Has("careless"); }));
}

TEST_F(Server, OnlyTheFirstConnectionStaysAndItsLanguageMustBeInTheTable)
{
    const auto second = Add<OrbiqConnectInternal>();
    Step();
    // The second connection is gone after one step, while the first is still the instance.
    EXPECT_FALSE(second);
    EXPECT_TRUE(OrbiqConnect::instance() == connection);
    EXPECT_EQ(connection->Owner().SceneName(), "");

    connection->language("de");
    // A language that is not in the table is refused with one error, and the one set before stays
    // in the configuration.
    connection->language("xx");
    connection->ApplySettings();
    EXPECT_EQ(connection->Config().Language, "de");
    EXPECT_THAT(log.Errors(), ElementsAre("Invalid language."));
    EXPECT_EQ(TextBible::GetTranslation("HISTORY_ITEM_REDEEM_BUTTON"), "Redeem");
}

TEST_F(Server, SecretsAreMaskedInTheLogButNotOnTheWire)
{
    OrbiqWeb::LogFlags = OrbiqWebLogFlags::Everything;
    OrbiqEvents::LogFlags = OrbiqEventsLogFlags::Everything;
    connection->Config().AdvertisingId = "ad-secret";
    // The redemption code holds an escaped quote and has a space before its colon. Masking must
    // not stop at that quote, or the rest of the code would show in the log.
    Serve(
        R"({'response_code':1000,'message':'key','user_id':'u-secret','data':{'redemption_code' : 'a\'-secret','png_code':'b-secret','prize_name':'Hat'}})");
    const Answer<CampaignRewardPtr> claim;
    connection->ClaimCampaignPrize("u-secret", MakeCampaign(), claim);
    Await(claim);
    connection->RedeemPrizeCode(claim.Get());
    const EmailAnswer email;
    connection->RequestRedemptionEmail("u-secret", "c1", "me@secret.example", email);
    const AdsAnswer ads;
    connection->RequestInGameAds(std::nullopt, OrbiqInGameAdType::Server, {"t"}, ads);
    Await(email);
    Await(ads);

    // The player gets the true code, with its escape resolved; the masking touches the log alone.
    EXPECT_EQ(Device::Clipboard(), "a\"-secret");
    EXPECT_THAT(server.Requests(), Contains(Field(&LoopbackServer::Request::body, HasSubstr("ad-secret"))));
    EXPECT_THAT(log.Lines(), Each(Not(HasSubstr("secret"))));
    EXPECT_TRUE(log.Has(R"("key":"***","model")"));
    // "key" as the value of "message" stays readable, since it is the member's name that decides
    // what is masked. The user id appears as a digest, so that lines about one user can still be
    // matched.
    EXPECT_TRUE(log.Has(R"("message":"key","user_id":")" + LogUtils::UserIdDigest("u-secret") +
                        R"(","data":{"redemption_code" : "***","png_code":"***","prize_name":"Hat"})"));
    EXPECT_TRUE(log.Has(R"("email":"***")"));
    EXPECT_TRUE(log.Has(R"("advertising_id":"***")"));
    EXPECT_TRUE(log.Has("RedemptionCode: ***"));
    // A null has nothing to hide and stays. A value that is cut off before its closing quote is
    // masked up to the end of the text.
    EXPECT_EQ(LogUtils::MaskSecrets(R"({"user_id":null,"key":'cut)"), R"({"user_id":null,"key":"***")");
}

TEST_F(Server, RedeemingOpensOnlyARealLink)
{
    // The code names its link, so the clipboard shows which reward was redeemed last. It is copied
    // whether or not the link may be opened.
    for (const std::string url : {"null", "file:///etc/passwd", "--help", "ssh://shop.example", "javascript:alert(1)",
                                  "https://shop.example/a b;c"}) {
        connection->RedeemPrizeCode(MakeReward("{'redemption_code':'for " + url + "','redemption_url':'" + url + "'}"));
        EXPECT_EQ(Device::Clipboard(), "for " + url);
    }
    connection->RedeemPrizeCode(MakeReward());
    // The default reward has left the clipboard as the last round of the loop filled it.
    EXPECT_THAT(Device::Clipboard(), StartsWith("for https"));
    const auto opened = Journal::Entries("device", "openLink");
    // One link out of all these rewards was opened, and it was handed over as it stood, with its
    // space and semicolon.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arguments["url"].AsString(), "https://shop.example/a b;c");
}

TEST_F(Server, PollingReportsEachNotificationOnceWhileTheServerAnnouncesItAndTellsOfEveryReply)
{
    std::vector<std::string> reported;
    // Each call of the listener adds one text made of the ids it was given, with "?" for a
    // notification without an id. An empty text therefore means a call with nothing new.
    const auto start = [&](StartPollingNotificationsFlags flags) {
        connection->StartPollingNotifications(
            "u", {}, 10, flags,
            [&](const std::string&, const NotificationList& list, NotificationsLeftOut) {
                reported.emplace_back();
                for (const NotificationPtr& notification : list)
                    reported.back() += notification->id().value_or("?");
            },
            {});
    };
    // "A" is listed twice and reported once, in the place of its last copy, so the first report
    // reads "BA".
    Serve("{'response_code':1000,'data':[{'notification_id':'A'},{'notification_id':'B'},{'notification_id':'A'}]}");
    start(StartPollingNotificationsFlags::None);
    EXPECT_FALSE(connection->networkActive());
    Pass(55);
    // The interval of 10 seconds is raised to 30, so 55 seconds hold two polls, one at the start
    // and one at 30. The second finds nothing new.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_TRUE(log.Has("Attempted to poll every 10 seconds. Clamping to every 30 seconds."));

    Serve("{'response_code':1011,'message':'resting'}");
    // The failed poll reports nothing and does not make the listener forget: "A" is not reported
    // again by the next good reply.
    Pass(30);
    EXPECT_THAT(log.Errors(), ElementsAre("The campaign server says: resting"));
    Serve("{'response_code':1000,'data':[{'notification_id':'A'},{},{'notification_id':'C'}]}");
    Pass(30);
    // B was not announced by the last reply, and is new again; a listener that could not take C hears of it again.
    Serve("{'response_code':1000,'data':[{'notification_id':'B'},{'notification_id':'C'}]}");
    Pass(30);
    connection->ForgetPolledNotification("u", "C");
    Pass(30);
    // Starting again with the reset flag drops what was reported before, so "B" and "C" are both
    // new once more.
    start(StartPollingNotificationsFlags::ResetPreviouslyPolledNotifications);
    Pass(20);
    // Every reply is heard of, one with nothing new too, but not one with an error.
    EXPECT_THAT(reported, ElementsAre("BA", "", "?C", "B", "C", "BC"));

    connection->StopPollingNotifications("u");
    Pass(60);
    // Two polls in the first 55 seconds, one in each of the four waits of 30 seconds, and one
    // after the second start make seven. The 60 seconds after the stop add none.
    EXPECT_EQ(server.Requests().size(), 7u);
    // A listener is required: null is refused with an exception at the call.
    EXPECT_THROW(connection->StartPollingNotifications("u", {}, 30, {}, nullptr, {}), ArgumentError);
}

TEST_F(Server,
       APollOfMoreNewNotificationsThanAreReadReportsTheFirstAndTheOthersAtTheNextWhateverTheServerGoesOnAnnouncing)
{
    constexpr size_t MOST = ReplyLists::MostNotifications;
    const auto ids = [](size_t first, size_t count) {
        std::vector<std::string> ids;
        for (size_t i = first; i < first + count; ++i)
            ids.push_back(fmt::format("n{}", i));
        return ids;
    };
    std::vector<std::string> notifications;
    for (const std::string& id : ids(0, MOST + 5))
        notifications.push_back(fmt::format("{{'notification_id':'{}'}}", id));
    // As a server does that announces rewards after their claims: the reported ones stay ahead of the others.
    Serve("{'response_code':1000,'data':[" + Text::Join(notifications, ",") + "]}");
    // Keeps what one call of the listener was given, both the ids and whether the reply held more
    // than was read.
    struct Heard {
        std::vector<std::string> ids;
        NotificationsLeftOut leftOut;
    };
    std::vector<Heard> heard;
    connection->StartPollingNotifications(
        "u", {}, 30, {},
        [&](const std::string&, const NotificationList& list, NotificationsLeftOut leftOut) {
            heard.push_back({IdsOf(list), leftOut});
        },
        {});
    // At an interval of 30 seconds this covers three polls, at 0, 30 and 60, all answered with the
    // same reply.
    Pass(65);

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].ids, ids(0, MOST));
    // The entries already reported still lead the reply, but they must not use up the limit. If
    // they did, each poll would stop at the same place and the last five would never be heard of.
    EXPECT_EQ(heard[1].ids, ids(MOST, 5));
    EXPECT_THAT(heard[2].ids, IsEmpty());
    // The first reply says nothing of what it left out; the later ones left out nothing.
    EXPECT_EQ(heard[0].leftOut, NotificationsLeftOut::SomeWithIds);
    EXPECT_EQ(heard[1].leftOut, NotificationsLeftOut::Nothing);
    EXPECT_EQ(heard[2].leftOut, NotificationsLeftOut::Nothing);
    // Just the first poll meets more new entries than it reads, so there is one warning for all
    // three.
    EXPECT_THAT(log.Warnings(), ElementsAre(fmt::format("OrbiqServerAPI: A notifications reply lists {} new entries: "
                                                        "the first {} are kept, and the others left for a later poll.",
                                                        MOST + 5, MOST)));
    connection->StopPollingNotifications("u");
}

// Of the copies of a notification reported before, polling keeps the last: the reader makes only that one, in its
// place, however often a reply lists it. The copies of a new one count against the limit, as before.
TEST(ReplyListsOfNotifications, ReadOnlyTheLastCopyOfOneReportedBefore)
{
    // The reply runs: new, 1000 copies of seen, other, a last copy of seen, new. Just the last
    // copy of "seen" has a different type, which shows below which copy was read.
    std::vector<std::string> elements = {"{'notification_id':'new'}"};
    for (int copy = 0; copy < 1000; ++copy)
        elements.push_back("{'notification_id':'seen','notification_type':'UNKNOWN'}");
    elements.push_back("{'notification_id':'other'}");
    elements.push_back("{'notification_id':'seen','notification_type':'IN_GAME_REWARD'}");
    elements.push_back("{'notification_id':'new'}");
    const Json reply = Json::Parse(Text::Replace("{'data':[" + Text::Join(elements, ",") + "]}", "'", "\""));
    const NotificationList read =
        ReplyLists::ReadNotifications(reply, [](const std::string& id) { return id == "seen"; });
    // Both copies of "new" remain, because the predicate does not know that id: the reader leaves
    // the repeats of new ones in the list.
    EXPECT_THAT(IdsOf(read), ElementsAre("new", "other", "seen", "new"));
    EXPECT_EQ(read[2]->type(), OrbiqNotificationType::IN_GAME_REWARD);
}

TEST_F(Server, AFailingPollLogsTheGamesOwnMessageAsItsOwnAndAServersAsTheServersWhateverItsCodeOrText)
{
    LogCapture::AllowException("WebError");
    // The server's replies repeat the game's own text, send the very code that a network error
    // has, or differ by one character. None of this may pass for the game's own message, so each
    // gets the prefix; the reply that is cut off does not.
    const struct {
        LoopbackServer::Reply reply;
        std::string logged;
    } cases[] = {
        {{.body = R"({"response_code":1000})", .delivery = CUT}, "RequestNotifications failed due to a network error."},
        {{.body = R"({"response_code":1011,"message":"RequestNotifications failed due to a network error."})",
          .contentType = "application/json"},
         "The campaign server says: RequestNotifications failed due to a network error."},
        {{.body = R"({"response_code":2003,"message":"Removed pending claims: u"})", .contentType = "application/json"},
         "The campaign server says: Removed pending claims: u"},
        {{.body = R"({"response_code":2002,"message":"RequestNotifications failed due to a network error!"})",
          .contentType = "application/json"},
         "The campaign server says: RequestNotifications failed due to a network error!"},
    };
    connection->StartPollingNotifications("u", {}, 30, {},
                                          [](const std::string&, const NotificationList&, NotificationsLeftOut) {}, {});
    // Lets the first poll pass before the cases begin, so that each wait of 30 seconds below holds
    // one poll, answered by the reply just set.
    Pass(5);
    for (const auto& [reply, logged] : cases) {
        SCOPED_TRACE(logged);
        log.Clear();
        AnswerAllWith(reply);
        Pass(30);
        // Reading the last error needs a list that is not empty, so this check stops the test
        // first.
        ASSERT_FALSE(log.Errors().empty());
        EXPECT_EQ(log.Errors().back(), logged);
    }
    connection->StopPollingNotifications("u");
}

TEST_F(Server, AServersTextsReachTheLogAndTheTerminalCutAndEscapedWithinOneLine)
{
    // What the server sends inside its JSON strings, and what the log shows of it.
    const std::string huge(1'900'000, 'x');
    // The two columns may look alike but differ in meaning. In `sent`, \r\n is a JSON escape that
    // becomes two real control characters when parsed; in `logged` it is the visible backslashes
    // and letters written in their place. A zero character must not end the text early, so "tail"
    // is still there. The long text is cut to 160 characters, and its full length is given.
    const struct {
        int status;
        std::string sent;
        std::string logged;
    } cases[] = {
        {200, R"(bad\r\n[Error] FORGED LINE)", R"(bad\r\n[Error] FORGED LINE)"},
        {500, R"(bad\r\n[Error] FORGED LINE)", R"(bad\r\n[Error] FORGED LINE)"},
        {200, R"(\u001b[31mred\u001b[0m)", R"(\x1B[31mred\x1B[0m)"},
        {200, R"(id\u0000tail)", R"(id\x00tail)"},
        {200, huge, std::string(160, 'x') + "... (1900000 bytes in all)"},
    };
    connection->StartPollingNotifications("u", {}, 30, {},
                                          [](const std::string&, const NotificationList&, NotificationsLeftOut) {}, {});
    Pass(5);
    // Capturing starts after the first poll, so the terminal text holds what the cases below
    // write.
    testing::internal::CaptureStderr();
    for (const auto& [status, sent, logged] : cases) {
        SCOPED_TRACE(logged);
        log.Clear();
        AnswerAllWith({.status = status,
                       .body = R"({"response_code":1011,"message":")" + sent + "\"}",
                       .contentType = "application/json"});
        Pass(30);
        ASSERT_FALSE(log.Errors().empty());
        EXPECT_EQ(log.Errors().back(), "The campaign server says: " + logged);
        // A failed HTTP status logs a line of its own besides the poll's, and the server's text
        // must be escaped and cut there as well.
        if (status != 200)
            EXPECT_THAT(log.Errors(),
                        Contains("OrbiqServerAPI: RequestNotifications failed: The campaign server says: " + logged));
        for (const std::string& line : log.Lines())
            EXPECT_LT(line.size(), 400u);
    }
    // Ends the capture and takes the text, before the checks below look at it.
    const std::string terminal = testing::internal::GetCapturedStderr();
    connection->StopPollingNotifications("u");

    EXPECT_THAT(log.Lines(),
                Each(Not(AnyOf(HasSubstr("\n"), HasSubstr("\r"), HasSubstr("\x1b"), HasSubstr(std::string(1, '\0'))))));
    // The terminal shows each message on a line of its own that the game began.
    for (const std::string& line : Text::Split(terminal, '\n'))
        EXPECT_TRUE(line.empty() || line.starts_with("[Error] ") || line.starts_with("[Warning] ")) << line;
    EXPECT_THAT(terminal, Not(AnyOf(HasSubstr("\r"), HasSubstr("\x1b"), HasSubstr(std::string(1, '\0')))));
    // Close to two million characters were sent, and the terminal gets fewer than 4000 from all
    // the cases together.
    EXPECT_LT(terminal.size(), 4000u);
}
} // namespace
} // namespace VantrixOrbiqSDK
