/*
 * Checks how the client's records turn loosely typed server JSON into values, and what they fall
 * back on when a field is missing, null, of the wrong type or out of range. Most tests build a
 * record straight from a short JSON text and read its accessors. The last two go further and ask
 * records for textures, which come back through callbacks and depend on a presentation hook, the
 * test server or the connection's default picture.
 */
#include "campaign/client/PresentationHooks.h"
#include "tests/campaign/client/ClientWorld.h"

namespace VantrixOrbiqSDK {
namespace {

using namespace testing;

using Records = ClientTest;

// Wraps the JSON in an asset record under a fixed session name, for tests where the session plays
// no part.
OrbiqInGameAdAssetDataInternal Creative(std::string_view json)
{
    return {"session", Json::Parse(json)};
}

TEST_F(Records, CampaignsAreReadLeniently)
{
    using enum OrbiqRedemptionMethod;
    // Ids come out as text whatever their JSON type. A missing id is empty, but an explicit null
    // becomes the word "null", so testing for empty doesn't catch it.
    for (const auto& [json, id] : {std::pair{"{'campaign_id':42}", "42"}, {"{}", ""}, {"{'campaign_id':null}", "null"}})
        EXPECT_EQ(MakeCampaign(json)->id(), id);

    // A method may be given by name or by number, and a quoted number counts too. Names are
    // case-sensitive: 'qr_code' isn't recognised and ends up as URL_CODE, as do 6 and an array.
    const std::pair<std::string, OrbiqRedemptionMethod> methods[] = {
        {"'QR_CODE'", QR_CODE},  {"'4'", QR_CODE}, {"0", CODE},
        {"'qr_code'", URL_CODE}, {"6", URL_CODE},  {"[]", URL_CODE}};
    for (const auto& [value, method] : methods)
        EXPECT_EQ(MakeCampaign("{'redemption_method':" + value + "}")->redemptionMethod(), method) << value;

    // Fractions are cut off, so 2.9 gives 2, and a value too large for an int stops at INT32_MAX
    // instead of wrapping.
    const std::pair<std::string, int> amounts[] = {{"2.9", 2}, {"'7'", 7},    {"0", 0},
                                                   {"-3", 0},  {"'many'", 0}, {"1e30", INT32_MAX}};
    for (const auto& [value, amount] : amounts) {
        const auto reward = MakeCampaign("{'in_game_reward':{'currency':{},'currency_amount':" + value + "}}")
                                ->inGameRewardForRedemption();
        // An amount that isn't positive yields no reward at all, so callers must check for null.
        // The expected 0 for -3 stands for that null, not for a reward worth nothing.
        EXPECT_EQ(reward != nullptr, amount > 0) << value;
        EXPECT_EQ(reward ? reward->currencyAmount() : 0, amount) << value;
    }

    // The start uses a T between date and time, which isn't accepted and reads as 0. The end uses
    // a space and is read with its fraction of a second dropped. The text 'NULL' counts as no
    // image.
    const CampaignPtr campaign = MakeCampaign(
        "{'start_date':'2024-05-01T10:00:00','end_date':'2024-05-01 23:59:59.123456','campaign_promo_image':'NULL'}");
    EXPECT_EQ(campaign->start(), 0);
    EXPECT_EQ(campaign->end(), DateTime(2024, 5, 1, 23, 59, 59).Ticks());
    EXPECT_FALSE(campaign->hasImageMedia());
}

TEST_F(Records, APrizeAllowsEveryWayToRedeemThatItDoesNotRuleOut)
{
    using enum OrbiqRedemptionDisplayFlags;
    // Null leaves a way open, false closes it. The last case shows that 'TRUE' as text is accepted
    // while the number 1 is not, so email is closed and Visit remains.
    const std::pair<std::string, OrbiqRedemptionDisplayFlags> cases[] = {
        {"{'direct_redemption_allowed':null}", Everything},
        {"{'direct_redemption_allowed':false}", Email},
        {"{'direct_redemption_allowed':'TRUE','email_redemption_allowed':1}", Visit},
    };
    for (const auto& [json, flags] : cases)
        EXPECT_EQ(MakeReward(json)->redemptionDisplayFlags(), flags) << json;
}

TEST_F(Records, AnInGameRewardIsClaimableBetweenConfirmationAndClaim)
{
    const Json json = Json::Parse("{'in_game_reward':{'currency':{},'currency_amount':1}}");
    // A new record is built after each change to the JSON, so no answer can come from a value read
    // earlier.
    EXPECT_FALSE(OrbiqCampaignHistoryInternal(json).inGameRewardForRedemptionClaimable());
    json.Set("redemption_confirmed_timestamp", "2030-01-01 00:00:00");
    EXPECT_TRUE(OrbiqCampaignHistoryInternal(json).inGameRewardForRedemptionClaimable());
    json.Set("in_game_reward_claimed_timestamp", "2030-01-02 00:00:00");
    EXPECT_FALSE(OrbiqCampaignHistoryInternal(json).inGameRewardForRedemptionClaimable());
}

TEST_F(Records, ANotificationSurvivesAnUnreadablePayload)
{
    // The unreadable payload raises an exception mentioning 'json', which is expected here. The
    // type must survive it, with data() null.
    LogCapture::AllowException("'json'");
    const OrbiqNotificationDataInternal notification(
        Json::Parse("{'notification_type':1,'notification_data':{'currency_amount':5}}"));
    EXPECT_EQ(notification.type(), OrbiqNotificationType::IN_GAME_REWARD);
    EXPECT_EQ(notification.data(), nullptr);
}

TEST_F(Records, ASurfaceCompletesItsCreativesFromWhicheverItWasGiven)
{
    // Of the four entries the null one is dropped, while the empty object still counts as a
    // surface, hence three.
    const Json json = Json::Parse("{'texture_surfaces':[{'surface_asset':{'campaign_id':'a'}},null,{'surface_assets':["
                                  "null,{'campaign_id':'b'},{}]},{}]}");
    const AdSurfaceList surfaces =
        OrbiqInGameAdTextureInfoDataInternal("s", json, OrbiqInGameAdType::Server).surfaces();
    ASSERT_EQ(surfaces.size(), 3u);
    EXPECT_THAT(surfaces[0]->assets(), ElementsAre(surfaces[0]->asset()));
    // Without a single asset, the first usable one of the list takes its place. The null in that
    // list is skipped but {} is kept, which makes two assets.
    EXPECT_EQ(surfaces[1]->asset()->campaignId(), "b");
    EXPECT_EQ(surfaces[1]->assets().size(), 2u);
    EXPECT_EQ(surfaces[2]->asset(), nullptr);

    // Empty and 'null' entries are filtered out, and the single URL is used when the list supplies
    // none. Here "one" remains, so "two" is ignored.
    const auto creative = Creative("{'campaign_id':'a','impression_urls':['','null','one'],'impression_url':'two'}");
    EXPECT_THAT(creative.GetImpressionURLs(), ElementsAre("one"));
    EXPECT_THAT(Creative("{'impression_urls':[],'impression_url':'two'}").GetImpressionURLs(), ElementsAre("two"));
    // The two share campaign 'a' and match although their URLs differ.
    EXPECT_TRUE(creative.Matches(surfaces[0]->asset().get()));
    EXPECT_FALSE(creative.Matches(surfaces[1]->asset().get()) || creative.Matches(nullptr));
}

TEST_F(Records, ACreativeKeepsItsFirstImpressionUrlsOfAnyNumber)
{
    Json urls = Json::Array();
    // Every odd entry is empty, leaving 10000 usable URLs. Blanks must not use up the limit, so
    // the kept URL at position i has number 2 * i; with three kept, the last would be 4.
    for (int index = 0; index < 20000; ++index)
        urls.Add(index % 2 == 0 ? fmt::format("https://track.example/{}", index) : "");
    Json json = Json::Object();
    json.Set("impression_urls", urls);

    const std::vector<std::string> kept = OrbiqInGameAdAssetDataInternal("s", json).GetImpressionURLs();
    // Asserted because front() and back() on an empty vector are undefined.
    ASSERT_EQ(kept.size(), OrbiqInGameAdAssetDataInternal::MostImpressionUrls);
    EXPECT_EQ(kept.front(), "https://track.example/0");
    EXPECT_EQ(kept.back(), fmt::format("https://track.example/{}", 2 * (kept.size() - 1)));
}

TEST_F(Records, ATestCreativeOfAnImpossibleSizeHasNoTexture)
{
    PresentationHooks::GetTestInGameAdTexture = [](Vec2i size, int) { return Asset::Create<Texture>(size.x, size.y); };
    for (const int width : {256, 0, -1, 100'000}) {
        // The optional separates "never answered" from "answered without a texture": value()
        // throws if the callback hasn't run by the time GetTexture returns.
        std::optional<Handle<Texture>> answer;
        // Doubled braces are how fmt writes literal ones; the single pair takes the width.
        Creative(fmt::format("{{'use_test_texture':'TRUE','test_texture_width':{},'test_texture_height':128}}", width))
            .GetTexture("cookie", [&](const OptionalText&, Handle<Texture> texture) { answer = texture; });
        EXPECT_EQ(static_cast<bool>(answer.value()), width == 256);
    }
}

TEST_F(Records, TheBoxFallsBackOnTheConnectionsPicture)
{
    // Covers a URL that is just the word "null" and one whose picture the server doesn't have.
    // Both must end with the default picture.
    for (const std::string& url : {std::string("null"), server.Url("/missing.png")}) {
        Handle<Texture> box;
        MakeCampaign("{'campaign_image':'" + url + "'}")
            ->GetBoxTexture("cookie", [&](const OptionalText& cookie, Handle<Texture> texture) {
                // The cookie comes back unchanged, which lets a caller tell which request an
                // answer belongs to.
                EXPECT_EQ(cookie, "cookie");
                box = texture;
            });
        // The answer may need several steps to arrive, as a download has to fail first.
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(box); }));
        EXPECT_TRUE(box == connection->defaultPrizeBox()->GetTexture());
    }
}

} // namespace
} // namespace VantrixOrbiqSDK
