#include "platform/base/Text.h"
#include "platform/render/Screen.h"
#include "platform/ui/Box.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiProbe.h"
#include "platform/ui/text/Font.h"
#include "tests/campaign/integration/CampaignPark.h"

namespace {

using namespace CampaignPopup;

/// The copies of `text` that make 3000 characters, one after another.
std::string Long(std::string_view text)
{
    constexpr size_t length = 3000;
    std::string copies;
    while (copies.size() < length)
        copies += text;
    return copies.substr(0, length);
}

std::string Bonus(std::string_view campaignId)
{
    return fmt::format(
        "{{'campaign_id':'{}','campaign_name':'{}','currency_amount':12500,'currency':{{'currency_name':'"
        "Coins'}}}}",
        campaignId, Long("Reef Week Giant Turtle Giveaway "));
}

std::string Campaign(std::string_view id)
{
    return fmt::format(
        "{{'campaign_id':'{}','campaign_name':'{}','campaign_description':'{}','terms_and_conditions':'{}',"
        "'end_date':'2031-01-01 00:00:00','in_game_reward':{}}}",
        id, Long("Win a giant plush turtle "), Long("Serve riders at the simulator. "),
        Long("One prize for each player. "), Bonus(id));
}

std::string Prize(std::string_view id, std::string_view method)
{
    return fmt::format("{{'campaign_id':'{}','campaign_name':'{}','prize_name':'{}','winning_message':'{}',"
                       "'redemption_method':'{}','redemption_code':'{}','redemption_url':'https://example.com/prize',"
                       "'redemption_steps':'{}','terms_and_conditions':'{}','end_date':'2031-01-01 12:00:00',"
                       "'email_redemption_allowed':'true','in_game_reward':{}}}",
                       id, Long("Win a giant plush turtle "), Long("A giant plush turtle "),
                       Long("The turtle is yours! "), method, Long("AB12CD34"), Long("Show this at the till. "),
                       Long("One prize for each player. "), Bonus(id));
}

/// A campaign server whose every name, title, description and prize text is 3000 characters long. It announces its
/// in-game reward only when told to.
class LongTextServer : public CampaignServer {
public:
    LongTextServer()
    {
        Answer(CAMPAIGNS, 1000, "'data':[" + Campaign("hat") + "," + Campaign("cap") + "]");
        Answer("/prize_distribution/velmor/campaign_showcase", 1000,
               fmt::format("'data':[{{'campaign_id':'s1','campaign_name':'{0}'}},{{'campaign_id':'s2','campaign_name':'"
                           "{0}'}}]",
                           Long("Win a giant plush turtle ")));
        Answer(PRIZE, 1000, "'data':" + Prize("hat", "CODE"));
        Answer(CampaignServer::HISTORY, 1000, "'data':[" + Prize("cap", "QR_CODE") + "," + Prize("hat", "CODE") + "]");
    }

    void AnnounceReward()
    {
        Answer(NOTIFICATIONS, 1000,
               "'data':[{'notification_id':'n1','notification_type':'IN_GAME_REWARD','notification_data':" +
                   Bonus("hat") + "}]");
    }
};

class ServerTexts : public testing::TestWithParam<Vec2i> {
public:
    static GameSetup Sized(Vec2i size)
    {
        GameSetup setup;
        setup.options.width = size.x;
        setup.options.height = size.y;
        return setup;
    }

    /// What shows of the topmost popup.
    static SceneObject& TopView()
    {
        SceneObject& popup = OrbiqPopups::Popups().back()->Owner();
        for (int i = 0; i < popup.ChildCount(); ++i)
            if (popup.Child(i).IsActive())
                return popup.Child(i);
        throw std::runtime_error("The popup shows no view.");
    }

    /// Each of its buttons lies whole on the screen, where a finger reaches it, and each of its texts within its box.
    static void ExpectAllInReach(std::string_view popup)
    {
        const SceneObject& view = TopView();
        const std::string within = view.Path() + "/";
        const Vec2 screen = Screen::Size();
        const std::vector<UiProbe::ReachableButton> reachable = UiProbe::ReachableButtons();
        for (const Handle<Button>& button : view.GetComponentsInChildren<Button>()) {
            const Rect rect = button->GetComponent<Box>()->ScreenRect();
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(rect.Min(), Vec2(0))) &&
                        glm::all(glm::lessThanEqual(rect.Max(), screen)))
                << popup << ": " << button->Owner().Path() << " is off the screen";
            EXPECT_TRUE(std::ranges::any_of(reachable, [&](const auto& each) { return each.button == button; }))
                << popup << ": " << button->Owner().Path() << " cannot be touched";
        }
        for (const Handle<Label>& label : UiProbe::VisibleLabels())
            if (label->Owner().Path().starts_with(within))
                ExpectWithinItsBox(popup, *label);
    }

    /// From the baseline to the top of the capitals, as a label centres its lines.
    static void ExpectWithinItsBox(std::string_view popup, Label& label)
    {
        constexpr float slack = 1;
        const TextLayout& text = label.LaidOut();
        const Vec2 box = label.GetBox().Size();
        for (const TextLayout::Glyph& glyph : text.Glyphs()) {
            const Vec2 from = glyph.position;
            const Vec2 to = from + Vec2(glyph.advance, glyph.scale * Font::CapHeight) * text.FontSize();
            if (!text.IsBlank(glyph) &&
                (from.x < -slack || from.y < -slack || to.x > box.x + slack || to.y > box.y + slack)) {
                ADD_FAILURE() << popup << ": " << label.Owner().Path() << " runs out of its box of " << box.x << " x "
                              << box.y << " at " << text.FontSize();
                return;
            }
        }
    }

    LongTextServer server;
    CampaignPark park{server.Url(), Sized(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(AtEachSize, ServerTexts, testing::Values(Vec2i(540, 960), Vec2i(412, 915), Vec2i(1280, 720)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_P(ServerTexts, FitTheirBoxesAndLeaveEveryButtonOfEveryPopupInReach)
{
    const std::pair<const char*, std::function<void()>> popups[] = {
        {SHOWCASE, [] {}},
        {SELECTION,
         [&] {
             park.ClosePopup();
             park.OpenTab();
         }},
        {PROMOTION, [&] { park.TapButton("SelectionPopup", "Item"); }},
        {TERMS, [&] { park.TapButton("PromotionPopup", "Terms"); }},
        {CLAIM,
         [&] {
             while (!park.Popup().empty())
                 park.ClosePopup();
             OrbiqCampaignManager::OnCharactersExitSimulator(1000);
             park.TapWhenReady("CAMPAIGN_CLAIM_BTN", 2);
             ASSERT_TRUE(park.WaitForPopup(SELECTION));
             park.TapButton("SelectionPopup", "Item");
             ASSERT_TRUE(park.WaitForPopup(PROMOTION));
             park.TapButton("PromotionPopup", "Claim");
         }},
        {HISTORY,
         [&] {
             park.ClosePopup();
             ASSERT_TRUE(park.WaitForPopup(SELECTION)) << "the next goal's prizes";
             park.ClosePopup();
             park.Tap("CAMPAIGN_HISTORY_BTN");
         }},
        {QR_CODE,
         [&] {
             park.TapButton("HistoryPopup", "Redeem");
             ASSERT_TRUE(park.WaitForPopup(CLAIM));
             ExpectAllInReach(CLAIM);
             park.TapButton("ClaimPopup", "QrCodeWay");
         }},
        {REWARD,
         [&] {
             while (!park.Popup().empty())
                 park.ClosePopup();
             server.AnnounceReward();
             VantrixOrbiqFacade::TriggerNotificationPolling();
         }},
    };
    for (const auto& [popup, open] : popups) {
        open();
        ASSERT_TRUE(park.WaitForPopup(popup)) << popup;
        ExpectAllInReach(popup);
    }
    park.TapButton("RewardPopup", "Ok");
    EXPECT_TRUE(park.WaitForPopup(""));
}

} // namespace
