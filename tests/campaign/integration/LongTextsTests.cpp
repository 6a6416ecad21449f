/*
 * Opens the campaign popups with server texts of some 3000 bytes and checks that each text stays
 * in its box and each button can be touched, at three window sizes and with two kinds of names.
 * The server's answers are put together from nested fragments in single quotes, which Answer turns
 * into JSON. One test walks through eight popups in a single park. Each step starts from the
 * screen the one before it left, so the order of the steps matters.
 */
#include "platform/base/Text.h"
#include "platform/render/Screen.h"
#include "platform/ui/Box.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiProbe.h"
#include "platform/ui/text/Font.h"
#include "tests/campaign/integration/CampaignPark.h"
#include "tests/support/Painted.h"

namespace {

using namespace CampaignPopup;

/// The copies of `text` that make 3000 characters, one after another.
std::string Long(std::string_view text)
{
    constexpr size_t length = 3000;
    std::string copies;
    // The text must not be empty, because the loop ends only when the copies grow.
    while (copies.size() < length)
        copies += text;
    // The cut counts bytes, so the text should be plain ASCII, or a character could be split. The
    // 32 bytes of "Reef Week Giant Turtle Giveaway " are copied 94 times to 3008 and cut to 3000.
    return copies.substr(0, length);
}

/// A letter with 40 marks piled on it, again and again.
std::string Piled()
{
    std::string letter = "a";
    for (int mark = 0; mark < 40; ++mark)
        letter += "\u0301";
    std::string copies;
    // The mark takes two bytes in UTF-8, so a letter with its 40 marks has 81, and 38 of them make
    // 3078 bytes. The result is not cut to 3000, which could tear a letter from its marks.
    while (copies.size() < 3000)
        copies += letter;
    return copies;
}

/// What a server calls its campaigns, and the bonuses that come with their prizes.
struct Names {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string_view kind;
    std::string campaign;
    std::string bonus;
};

// GoogleTest finds this by the argument's type when it prints a parameter. Without it, a failure
// would print the raw bytes of the struct.
void PrintTo(const Names& names, std::ostream* out)
{
    *out << names.kind;
}

const Names Words{"Words", Long("Win a giant plush turtle "), Long("Reef Week Giant Turtle Giveaway ")};
const Names Marks{"Marks", Piled(), Piled()};

// A bare object in braces, so that it can serve both as 'in_game_reward' within a campaign or
// prize and as the data of a notification.
std::string Bonus(std::string_view campaignId, const Names& names)
{
    return fmt::format(
        "{{'campaign_id':'{}','campaign_name':'{}','currency_amount':12500,'currency':{{'currency_name':'"
        "Coins'}}}}",
        campaignId, names.bonus);
}

std::string Campaign(std::string_view id, const Names& names)
{
    return fmt::format(
        "{{'campaign_id':'{}','campaign_name':'{}','campaign_description':'{}','terms_and_conditions':'{}',"
        "'end_date':'2031-01-01 00:00:00','in_game_reward':{}}}",
        id, names.campaign, Long("Serve riders at the simulator. "), Long("One prize for each player. "),
        Bonus(id, names));
}

std::string Prize(std::string_view id, std::string_view method, const Names& names)
{
    return fmt::format("{{'campaign_id':'{}','campaign_name':'{}','prize_name':'{}','winning_message':'{}',"
                       "'redemption_method':'{}','redemption_code':'{}','redemption_url':'https://example.com/prize',"
                       "'redemption_steps':'{}','terms_and_conditions':'{}','end_date':'2031-01-01 12:00:00',"
                       "'email_redemption_allowed':'true','in_game_reward':{}}}",
                       id, names.campaign, Long("A giant plush turtle "), Long("The turtle is yours! "), method,
                       Long("AB12CD34"), Long("Show this at the till. "), Long("One prize for each player. "),
                       Bonus(id, names));
}

/// A campaign server whose every name, title, description and prize text is some 3000 bytes long, and whose names are
/// words or marks. It announces its in-game reward only when told to.
class LongTextServer : public CampaignServer {
public:
    explicit LongTextServer(const Names& names) : _names(names)
    {
        // These answers replace the short ones that the base constructor set for the campaigns and
        // the prize. NOTIFICATIONS is left alone and keeps its empty list, so no reward popup
        // comes between the others.
        Answer(CAMPAIGNS, 1000, "'data':[" + Campaign("hat", names) + "," + Campaign("cap", names) + "]");
        Answer("/prize_distribution/velmor/campaign_showcase", 1000,
               fmt::format("'data':[{{'campaign_id':'s1','campaign_name':'{0}'}},{{'campaign_id':'s2','campaign_name':'"
                           "{0}'}}]",
                           names.campaign));
        Answer(PRIZE, 1000, "'data':" + Prize("hat", "CODE", names));
        // The QR_CODE prize stands first: the test taps the first Redeem button it finds and then
        // needs the QR code way in the popup that opens.
        Answer(CampaignServer::HISTORY, 1000,
               "'data':[" + Prize("cap", "QR_CODE", names) + "," + Prize("hat", "CODE", names) + "]");
    }

    void AnnounceReward()
    {
        Answer(NOTIFICATIONS, 1000,
               "'data':[{'notification_id':'n1','notification_type':'IN_GAME_REWARD','notification_data':" +
                   Bonus("hat", _names) + "}]");
    }

private:
    // A reference, read again when the reward is announced, so the names must outlive the server.
    // The test parameter that the fixture passes does.
    const Names& _names;
};

/// The size of the window, and the server's names.
class ServerTexts : public testing::TestWithParam<std::tuple<Vec2i, Names>> {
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
        // Needs an open popup, so callers wait for one first. The last in the list is the topmost,
        // as for Popup().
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
        // The slash keeps out a neighbour whose name merely begins with this view's: "View/" does
        // not match "View2/Title".
        const std::string within = view.Path() + "/";
        const Vec2 screen = Screen::Size();
        const std::vector<UiProbe::ReachableButton> reachable = UiProbe::ReachableButtons();
        for (const Handle<Button>& button : view.GetComponentsInChildren<Button>()) {
            const Rect rect = button->GetComponent<Box>()->ScreenRect();
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(rect.Min(), Vec2(0))) &&
                        glm::all(glm::lessThanEqual(rect.Max(), screen)))
                << popup << ": " << button->Owner().Path() << " is off the screen";
            // Being on the screen is not enough, since something may lie over the button and take
            // the touch.
            EXPECT_TRUE(std::ranges::any_of(reachable, [&](const auto& each) { return each.button == button; }))
                << popup << ": " << button->Owner().Path() << " cannot be touched";
        }
        for (const Handle<Label>& label : UiProbe::VisibleLabels())
            if (label->Owner().Path().starts_with(within))
                ExpectWithinItsBox(popup, *label);
    }

    /// From the baseline to the top of the capitals, as a label centres its lines. What it paints, marks piled on its
    /// letters included, reaches no further out than a descender: a quarter of its text size.
    static void ExpectWithinItsBox(std::string_view popup, Label& label)
    {
        constexpr float slack = 1;
        const TextLayout& text = label.LaidOut();
        const Vec2 box = label.GetBox().Size();
        for (const TextLayout::Glyph& glyph : text.Glyphs()) {
            const Vec2 from = glyph.position;
            // Advance and cap height are fractions of the text size: an advance of 0.5 at size 40
            // reaches 20 units to the right.
            const Vec2 to = from + Vec2(glyph.advance, glyph.scale * Font::CapHeight) * text.FontSize();
            // Blanks may hang over the edge, because they paint nothing.
            if (!text.IsBlank(glyph) &&
                (from.x < -slack || from.y < -slack || to.x > box.x + slack || to.y > box.y + slack)) {
                ADD_FAILURE() << popup << ": " << label.Owner().Path() << " runs out of its box of " << box.x << " x "
                              << box.y << " at " << text.FontSize();
                // One failure for each label is enough; a long text would otherwise report
                // hundreds of glyphs.
                return;
            }
        }

        const Rect onScreen = label.GetBox().ScreenRect();
        // Turns a quarter of the text size from the label's units into those of the screen. Text
        // of size 40 may reach out 10 units; if a box 100 high covers 50 on the screen, that makes
        // 5.
        const float reach = text.FontSize() / 4 * onScreen.height / box.y;
        // The glyph check above measures only up to the capitals and knows nothing of marks piled
        // higher, so the painted area is measured as well. A label that paints nothing has no
        // rectangle and passes.
        const std::optional<Rect> painted = PaintedRect(label);
        if (painted && (painted->x < onScreen.x - reach || painted->y < onScreen.y - reach ||
                        painted->Max().x > onScreen.Max().x + reach || painted->Max().y > onScreen.Max().y + reach))
            ADD_FAILURE() << popup << ": " << label.Owner().Path() << " paints [" << painted->x << ", "
                          << painted->Max().x << "] x [" << painted->y << ", " << painted->Max().y
                          << "] for its box of [" << onScreen.x << ", " << onScreen.Max().x << "] x [" << onScreen.y
                          << ", " << onScreen.Max().y << "]";
    }

    // Must be declared before the park, which takes its address when it is built and, being
    // destroyed first, never outlives it.
    LongTextServer server{std::get<1>(GetParam())};
    CampaignPark park{server.Url(), Sized(std::get<0>(GetParam()))};
};

// Three sizes with two kinds of names make six runs, named like "540x960_Words".
INSTANTIATE_TEST_SUITE_P(AtEachSize, ServerTexts,
                         testing::Combine(testing::Values(Vec2i(540, 960), Vec2i(412, 915), Vec2i(1280, 720)),
                                          testing::Values(Words, Marks)),
                         [](const auto& each) {
                             const Vec2i size = std::get<0>(each.param);
                             return fmt::format("{}x{}_{}", size.x, size.y, std::get<1>(each.param).kind);
                         });

TEST_P(ServerTexts, FitTheirBoxesAndLeaveEveryButtonOfEveryPopupInReach)
{
    // Each entry pairs a popup with the step that opens it. The showcase needs no step, as it
    // opens by itself once the park has started.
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
             // The terms, the promotion and the selection may lie on top of each other, so popups
             // are closed until none is left.
             while (!park.Popup().empty())
                 park.ClosePopup();
             // The number only has to be large enough to complete the current goal in one go; the
             // claim button awaited next depends on that.
             OrbiqCampaignManager::OnCharactersExitSimulator(1000);
             park.TapWhenReady("CAMPAIGN_CLAIM_BTN", 2);
             // Inside a lambda a failed ASSERT leaves only the lambda. The loop below then finds
             // that the expected popup has not opened and ends the test.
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
             // The claim popup is checked a second time, because it now shows the prize with a QR
             // code instead of the one with a plain code.
             ExpectAllInReach(CLAIM);
             park.TapButton("ClaimPopup", "QrCodeWay");
         }},
        {REWARD,
         [&] {
             while (!park.Popup().empty())
                 park.ClosePopup();
             // The reward must be announced before the poll is triggered, or the poll would still
             // get the empty list.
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
