/*
 * Tests the current popups and the stack that orders them, from single windows to the whole way
 * from selection through promotion to claim. The fixture loads the set, keeps a handle to the
 * popups used most often and counts hides through countHide. Open() lists the stack from the
 * bottom to the top, and back closes the topmost popup. Tests that depend on the layout run in
 * portrait and landscape, the others in portrait. A network error is switched on through the
 * simulation's probability, where 1 makes the next request fail and 0 lets it pass.
 */
#include "campaign/client/events/OrbiqEvents.h"
#include "campaign/client/seen/OrbiqSeenItems.h"
#include "campaign/client/text/TextBible.h"
#include "campaign/presentation/flows/ClaimUtils.h"
#include "campaign/presentation/flows/PromotionUtils.h"
#include "campaign/presentation/media/OrbiqImage.h"
#include "campaign/presentation/popups/OrbiqCampaignClaimPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignHistoryPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignSelectionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignShowcasePopup.h"
#include "campaign/presentation/popups/OrbiqInGameRewardPopup.h"
#include "campaign/presentation/popups/OrbiqQrCodePopup.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"
#include "platform/device/Device.h"
#include "platform/storage/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextField.h"
#include "tests/campaign/presentation/popups/PopupTest.h"

namespace VantrixOrbiqSDK {
namespace {

class Popups : public PopupTest {
public:
    explicit Popups(bool portrait = true)
    {
        LoadPopups("popups", portrait);
        selection = Find<OrbiqCampaignSelectionPopup>();
        promotion = Find<OrbiqCampaignPromotionPopup>();
        claim = Find<OrbiqCampaignClaimPopup>();
        history = Find<OrbiqCampaignHistoryPopup>();
        terms = Find<OrbiqTermsAndConditionsPopup>();
        qrCode = Find<OrbiqQrCodePopup>();
    }

    Handle<OrbiqCampaignSelectionPopup> selection;
    Handle<OrbiqCampaignPromotionPopup> promotion;
    Handle<OrbiqCampaignClaimPopup> claim;
    Handle<OrbiqCampaignHistoryPopup> history;
    Handle<OrbiqTermsAndConditionsPopup> terms;
    Handle<OrbiqQrCodePopup> qrCode;
    int hides = 0;
    // Refers to this fixture, so hides counts the calls from whichever popup it is passed to.
    Callback<> countHide = [this] { ++hides; };
};

class PopupsByOrientation : public Popups, public testing::WithParamInterface<bool> {
public:
    PopupsByOrientation() : Popups(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Portrait, PopupsByOrientation, testing::Bool());

TEST_P(PopupsByOrientation, EachFitsTheScreenInEveryLanguageAndCloses)
{
    const CampaignList campaigns = Offer(4);
    // The bonus and the logo bring in the optional parts of the layout, so that the check covers a
    // full card.
    const HistoryPtr prize = Prize("CODE", std::string(Bonus) + Logo);
    const std::function<void()> shows[] = {
        [&] { Find<OrbiqCampaignShowcasePopup>()->Show(TestContent::CreateCampaignShowcase(3)); },
        [&] { selection->ShowAccept(campaigns, promotion, terms); },
        [&] { history->Show(user, {prize, Prize("URL_CODE"), Prize("CODE")}, claim, terms, qrCode); },
        [&] { Find<OrbiqInGameRewardPopup>()->Show(prize->inGameRewardForRedemption()); },
        [&] { promotion->ShowClaim(user, campaigns, 1, nullptr, terms); },
        [&] { claim->Show(user, prize, terms, qrCode); },
        [&] { terms->Show(prize); },
        [&] { qrCode->Show(user, prize); },
    };
    // Texts differ in length between languages, so the eight popups are measured again in each of
    // the six.
    for (const char* language : {"en", "de", "es", "fr", "it", "pt"}) {
        ASSERT_TRUE(TextBible::SetLanguage(language));
        for (const auto& show : shows) {
            show();
            ExpectNothingCutOff();
            Press("Close");
            // Stops the test here, since a popup left open would cover the next one and blur the
            // cause.
            ASSERT_THAT(Open(), IsEmpty());
        }
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_P(PopupsByOrientation, TheHistoryReopensAPrizeAndDropsSurplusRows)
{
    history->Show(user, {Prize("CODE"), Prize("URL_CODE")}, claim, terms, qrCode);
    Wait();
    EXPECT_TRUE(Shows("AB12-CD34"));
    Press("Redeem");
    EXPECT_THAT(Open(), ElementsAre("OrbiqCampaignHistoryPopup", "OrbiqCampaignClaimPopup"));
    Press("Close");

    const auto redeemed = Prize("URL_CODE", Bonus);
    // Marks the prize as redeemed, which changes what its history row and its claim popup show.
    redeemed->SetRedemptionConfirmedTimestamp(Clock::UtcNow().Ticks());
    history->Show(user, {redeemed}, claim, terms, qrCode);
    Wait();
    // The first list had two rows and this one has a single row. The code from before must be
    // gone, so no old row or old text may remain.
    EXPECT_FALSE(Shows("AB12-CD34"));
    EXPECT_TRUE(Shows("Redeemed"));
    Press("Redeem");
    // The bonus amount of 12500 is shown with a separator for thousands. A redeemed prize offers
    // no form for sending it again.
    EXPECT_TRUE(Shows("on its way") && Shows("12,500"));
    EXPECT_FALSE(Shows("Send"));
}

TEST_F(Popups, TheStackHoldsAPopupOnceAndNeverPastItsLife)
{
    history->ShowEmpty();
    terms->Show(Prize("CODE"), nullptr, 5000);
    // Showing the history again moves its one entry to the top instead of adding another.
    history->ShowEmpty();
    EXPECT_THAT(Open(), ElementsAre("OrbiqTermsAndConditionsPopup", "OrbiqCampaignHistoryPopup"));
    // The override has to lie above the highest order in use, 5000 + 1, although the popup with
    // that order is not on top of the stack.
    EXPECT_EQ(OrbiqPopups::GetSortingOrderOverrideForNewPopup(), 5001);
    // Shown without an order, the popup must drop the 5000 from before.
    terms->Show(Prize("CODE"));
    EXPECT_EQ(terms->GetSortingOrder(), 1060);

    history->Hide();
    selection->ShowAccept(Offer(2), promotion, terms);
    Wait();
    EXPECT_THAT(Open(), ElementsAre("OrbiqTermsAndConditionsPopup", "OrbiqCampaignSelectionPopup"));
    // The popups hang below this parent and are destroyed with it. The stack must forget them too,
    // or it would report an active popup that no longer exists.
    DestroyNow(terms->Owner().Parent());
    EXPECT_FALSE(OrbiqPopups::IsAPopupActive());
    EXPECT_THROW(OrbiqPopups::Push(nullptr), ArgumentError);
}

TEST_F(Popups, OnePressOfBackClosesOnePopupEvenWithoutAnimation)
{
    // Without an animator a popup hides at once, within the handling of the key. The same press
    // must not go on to close the popup beneath.
    for (const auto& animator : Scenes::FindComponents<OrbiqPopupViewAnimator>(EInactive::INCLUDE))
        DestroyNow(animator);
    terms->Show(Prize("CODE"));
    history->ShowEmpty(countHide);
    PressBack();
    EXPECT_THAT(Open(), ElementsAre("OrbiqTermsAndConditionsPopup"));
    // The callback belongs to the history popup, and closing the terms afterwards does not concern
    // it.
    EXPECT_EQ(hides, 1);
    PressBack();
    EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(Popups, AShowFromInsideTheHiddenCallbackKeepsItsOwnCallback)
{
    // The first Close runs the outer callback, which shows the popup again with countHide. That
    // new callback must survive the end of the first hide and run at the second Close.
    history->ShowEmpty([&] { history->ShowEmpty(countHide); });
    Press("Close");
    Press("Close");
    EXPECT_EQ(hides, 1);
    EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(Popups, AShowDuringTheHideAnimationKeepsThePopupOpenAndClosable)
{
    history->ShowEmpty();
    Wait();
    history->Hide();
    // One step lets the hide animation begin without finishing, so the next call meets a popup
    // that is halfway gone.
    Step();
    history->ShowEmpty(countHide);
    Wait();
    EXPECT_THAT(Open(), ElementsAre("OrbiqCampaignHistoryPopup"));
    Press("Close");
    EXPECT_THAT(Open(), IsEmpty());
    // The interrupted hide must not run the new callback, so the one count comes from Close.
    EXPECT_EQ(hides, 1);
}

TEST_F(Popups, TheLogListsTheStackFromTheTop)
{
    // Only pushes are logged, which is why closing a popup below leaves no "Removed" line.
    OrbiqPopups::LogFlags = OrbiqPopupsLogFlags::Push;
    history->ShowEmpty();
    terms->Show(Prize("CODE"));
    EXPECT_TRUE(log.Has("Current stack:\n- OrbiqTermsAndConditionsPopup\n- OrbiqCampaignHistoryPopup"));
    PressBack();
    EXPECT_FALSE(log.Has("Removed "));
}

TEST_F(Popups, APromotionPagesRoundAndAcceptingClosesItsSelectionToo)
{
    // An empty list is a normal answer and shows nothing, so it returns false without running the
    // callback. A missing list is an error of the caller and throws.
    EXPECT_FALSE(PromotionUtils::PromoteCampaigns(CampaignList(), selection, promotion, terms, countHide));
    EXPECT_THROW(PromotionUtils::PromoteCampaigns(std::nullopt, selection, promotion, nullptr, nullptr), ArgumentError);
    const CampaignList campaigns = Offer(3);
    EXPECT_TRUE(PromotionUtils::PromoteCampaigns(campaigns, selection, promotion, terms, countHide));
    Press("Item(Clone)");
    EXPECT_TRUE(Shows(campaigns[0]->campaignDescription()));
    // The pages wrap at both ends: back from the first leads to the third, and the swipe to the
    // left leads on to the first again.
    Press("Previous");
    EXPECT_TRUE(Shows(campaigns[2]->campaignDescription()));
    Drag({400, 650}, {150, 650});
    EXPECT_TRUE(Shows(campaigns[0]->campaignDescription()));
    // The same distance at a slower pace must not turn the page. The terms that open next show
    // which campaign is current, still the first.
    Drag({400, 650}, {150, 650}, 10, 60);
    Press("Terms");
    EXPECT_TRUE(Shows(campaigns[0]->termsAndConditions())) << "A slow drag is no swipe.";
    PressBack();
    Press("Accept");
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_EQ(hides, 1);

    PromotionUtils::PromoteCampaigns(CampaignList{campaigns[1]}, selection, promotion, terms, countHide);
    // With a single campaign there is nothing to select, so the promotion opens directly and has
    // no Next button within reach.
    EXPECT_THAT(Open(), ElementsAre("OrbiqCampaignPromotionPopup"));
    EXPECT_THROW(Press("Next"), std::runtime_error);
}

TEST_F(Popups, ReusedPageDotsKeepTheirOrder)
{
    const CampaignList campaigns = Offer(3);
    // The second round meets the dots made in the first. Used again in another order, they would
    // light up the wrong place.
    for (int show = 0; show < 2; ++show) {
        promotion->ShowAccept(campaigns, 0, nullptr, terms);
        std::vector<bool> lit;
        for (const Handle<SceneObject>& dot : Scenes::Find("Dots")->Children()) {
            // Dots that are switched off are spares and do not stand for a page.
            if (dot->IsActive())
                lit.push_back(dot->Find("Lit")->IsActive());
        }
        EXPECT_THAT(lit, ElementsAre(true, false, false));
        Press("Close");
    }
}

TEST_F(Popups, OnlyASuccessfulClaimClosesTheSelection)
{
    const CampaignList campaigns = Offer(2);
    const auto select = [&](const OptionalText& id, const CampaignList& list) {
        return ClaimUtils::SelectAndClaimCampaignPrize(id, list, selection, promotion, terms, RecordClaim(), countHide);
    };
    // An empty user id cannot claim, so the call returns false and opens nothing.
    EXPECT_FALSE(select("", campaigns));
    EXPECT_TRUE(select(user, campaigns));
    Press("Item(Clone)");
    Simulation().NetworkErrorProbability = 1;
    Press("Claim");
    // After the failed claim the selection and the promotion are both still open.
    EXPECT_EQ(Open().size(), 2u);
    Simulation().NetworkErrorProbability = 0;
    Press("Claim");
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_EQ(hides, 1);

    // A single campaign is claimed straight away without a popup, and its result is the third code
    // in the list below.
    EXPECT_TRUE(select(user, {campaigns[1]}));
    EXPECT_THAT(Open(), IsEmpty());
    Wait();
    EXPECT_THAT(claims, ElementsAre(Code::ENetworkError, Code::IOk, Code::IOk));
}

TEST_F(Popups, APrizeOffersTheWaysThatItAllows)
{
    // The cases pair a redemption method and its flags with the texts that must appear and those
    // that must not. The flags are given as the text 'false', not as a boolean.
    const struct {
        std::string method, extra;
        std::vector<std::string> shown, hidden;
    } cases[] = {
        {"CODE", "", {"AB12-CD34", "copied your code", "Or get it", "Send"}, {"QR"}},
        {"QR_CODE_DYNAMIC", "'email_redemption_allowed':'false',", {"Show QR code", "in the shop"}, {"AB12", "Send"}},
        {"URL_CODE", "'direct_redemption_allowed':'false',", {"and tap Send"}, {"Redeem", "Or get it"}},
        {"URL_CODE", "", {"on the web", "Redeem"}, {"AB12"}},
    };
    for (const auto& [method, extra, shown, hidden] : cases) {
        // The clipboard is emptied before each case, so that a code copied in an earlier one
        // cannot count for this one.
        Device::SetClipboard("");
        claim->Show(user, Prize(method, extra), terms, qrCode);
        Wait();
        for (const std::string& text : shown)
            EXPECT_TRUE(Shows(text)) << method << ": " << text;
        for (const std::string& text : hidden)
            EXPECT_FALSE(Shows(text)) << method << ": " << text;
        // Showing a prize with a plain code copies that code, and the other methods must leave the
        // clipboard alone.
        EXPECT_EQ(Device::Clipboard().empty(), method != "CODE");
    }
}

TEST_P(PopupsByOrientation, ShowTheServersTextsAsTheyStand)
{
    // If the tags were taken as markup they would vanish from the visible text, so finding them
    // there shows that they are treated as plain characters.
    const std::string name = "<size=300%>Big</size> turtle", code = "AB<b>12</b>", terms = "<#FFFFFF00>All</color> ok";
    // These members repeat the defaults in Prize() and take their place.
    const HistoryPtr prize = Prize("CODE", fmt::format("'prize_name':'{}','redemption_code':'{}',"
                                                       "'terms_and_conditions':'{}',",
                                                       name, code, terms) +
                                               Text::Replace(Bonus, "'Reef Week'", "'<i>Reef</i>'"));
    // The local variable terms hides the member of that name, hence this->terms.
    history->Show(user, {prize}, claim, this->terms, qrCode);
    Wait();
    EXPECT_TRUE(Shows(name) && Shows(code)) << "the table's own tags still work around them";
    // The bold tag comes from the popup's own text and must work as markup instead of being shown.
    EXPECT_FALSE(Shows("<b><size"));
    claim->Show(user, prize, this->terms, qrCode);
    Wait();
    EXPECT_TRUE(Shows(code));
    this->terms->Show(prize);
    Wait();
    EXPECT_TRUE(Shows(terms));
    Find<OrbiqInGameRewardPopup>()->Show(prize->inGameRewardForRedemption());
    Wait();
    EXPECT_TRUE(Shows("<i>Reef</i>"));
}

TEST_F(Popups, APrizeWithoutAPictureShowsAPlaceholderInItsPlace)
{
    // One prize names no picture and the other names one that does not exist. Both must end with
    // the placeholder, without an empty image or a spinner that keeps turning.
    for (const char* prize : {"{'campaign_id':'c2','redemption_method':'CODE'}",
                              "{'campaign_id':'c3','redemption_method':'CODE','prize_image':'content://none.png'}"}) {
        claim->Show(user, std::make_shared<OrbiqCampaignHistoryInternal>(Json::Parse(prize)), terms, qrCode);
        Wait();
        const auto pictures = Scenes::FindComponents<OrbiqImage>();
        // The scene holds images for other popups and layouts too, so the search takes the active
        // one below the claim popup.
        const auto shown = std::ranges::find_if(pictures, [](const Handle<OrbiqImage>& image) {
            return image->Owner().IsActiveInHierarchy() && Text::Contains(image->Owner().Path(), "ClaimPopup");
        });
        ASSERT_NE(shown, pictures.end()) << prize;
        SceneObject* picture = &(*shown)->Owner();
        EXPECT_TRUE(picture->Find("Placeholder")->IsActiveInHierarchy()) << prize;
        EXPECT_FALSE(picture->Find("Shown")->IsActive() || picture->Find("Spinner")->IsActive()) << prize;
        Press("Close");
    }
}

TEST_F(Popups, OnlyAnAcceptedAddressIsRemembered)
{
    const CampaignList campaigns = Offer(1);
    RewardPtr won;
    // The prize is really claimed first, because the simulation refuses to send one that it did
    // not hand out. The id of the reward then replaces the default 'c1'.
    Connection().ClaimCampaignPrize(user, campaigns[0], [&](const CampaignRewardPtr& reward, Code, const std::string&) {
        won = Prize("CODE", "'campaign_id':'" + *reward->id() + "',");
    });
    Wait();
    claim->Show(user, won, terms, qrCode);
    Scenes::FindComponent<TextField>()->SetText("ada@example.org");
    Simulation().NetworkErrorProbability = 1;
    Press("Send");
    EXPECT_TRUE(Shows("No connection"));
    // A failed attempt must not store the address.
    EXPECT_FALSE(Store::Has("O_org.velmor.game_Email"));
    // The error message adds text to the card, so the layout is measured again with it.
    ExpectNothingCutOff();

    Simulation().NetworkErrorProbability = 0;
    Press("Send");
    EXPECT_TRUE(Shows("Sent!"));
    EXPECT_FALSE(Shows("No connection") || Shows("Or get it"));
    EXPECT_EQ(Store::GetString("O_org.velmor.game_Email"), "ada@example.org");
}

TEST_F(Popups, AQrCodeComesFromTheServiceAndThenFromTheCache)
{
    const auto picture = qrCode->Owner().Find("Portrait/Card/QrCode/Shown")->GetComponent<Image>();
    claim->Show(user, Prize("QR_CODE"), terms, qrCode);
    Press("QrCodeWay");
    ASSERT_TRUE(picture->GetTexture());
    EXPECT_EQ(picture->GetTexture()->Filter(), ETextureFilter::POINT) << "its squares stay sharp";
    Press("Done");
    // Closing lets go of the texture, so the next check cannot be met by what was left on the
    // image.
    EXPECT_FALSE(picture->GetTexture());
    qrCode->Show(user, Prize("QR_CODE"));
    // There is no wait after Show(), so the picture has to be there at once, which the cache
    // allows and a new request would not.
    EXPECT_TRUE(picture->GetTexture());
}

TEST_F(Popups, TheShowcaseCountsAsSeenOnOpeningAndTellsTheEventStream)
{
    struct Recorder : IOrbiqEventFramework {
        void SendEvent(const OrbiqEvent& event) override { events.push_back(event.ToString()); }
        std::vector<std::string> events;
    };
    const auto recorder = std::make_shared<Recorder>();
    OrbiqEvents::AddFramework(recorder);
    const ShowcaseList showcase = TestContent::CreateCampaignShowcase(2);
    Find<OrbiqCampaignShowcasePopup>()->Show(showcase);
    // Opening alone marks the campaigns as seen, before a button is pressed.
    EXPECT_TRUE(OrbiqSeenItems::HaveAllShowcaseCampaignsBeenSeen(showcase));
    Press("Accept");

    using testing::AllOf, testing::HasSubstr;
    // The matcher also fixes the order and the number: one event for opening, one for the button
    // and one for closing.
    EXPECT_THAT(recorder->events, ElementsAre(AllOf(HasSubstr("OpenPopupContent"), HasSubstr("TestCampaign_1")),
                                              AllOf(HasSubstr("PressButton"), HasSubstr("OrbiqCampaignShowcasePopup")),
                                              AllOf(HasSubstr("ClosePopupContent"), HasSubstr("TestCampaign_1"))));
}

} // namespace
} // namespace VantrixOrbiqSDK
