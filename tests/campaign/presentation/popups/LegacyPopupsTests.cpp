/*
 * Tests the older set of popups in portrait and in landscape, against the simulated service. They
 * are opened through their Show methods or through ClaimUtils, worked by button name, and judged
 * by the popups left open, the texts shown and the log. The parameter of the suite is passed on as
 * the portrait flag.
 */
#include "campaign/presentation/flows/ClaimUtils.h"
#include "campaign/presentation/legacy/OrbiqClaimPopup.h"
#include "campaign/presentation/legacy/OrbiqHistoryPopup.h"
#include "campaign/presentation/legacy/OrbiqPromoPopup.h"
#include "campaign/presentation/legacy/OrbiqSelectionPopup.h"
#include "campaign/presentation/legacy/OrbiqShowcasePopup.h"
#include "campaign/presentation/legacy/OrbiqTermsPopup.h"
#include "platform/ui/TextField.h"
#include "platform/video/VideoPlayer.h"
#include "tests/campaign/presentation/popups/PopupTest.h"

namespace VantrixOrbiqSDK {
namespace {

class LegacyPopups : public PopupTest, public testing::WithParamInterface<bool> {
public:
    LegacyPopups() { LoadPopups("legacy_popups", GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Portrait, LegacyPopups, testing::Bool());

TEST_P(LegacyPopups, EachFitsTheScreenAndClosesOnceThoughShownTwice)
{
    const CampaignList campaigns = Offer(3);
    const std::function<void()> shows[] = {
        [&] { Find<OrbiqShowcasePopup>()->Show(TestContent::CreateCampaignShowcase(3), nullptr); },
        [&] { Find<OrbiqPromoSelectionPopup>()->Show(campaigns, nullptr, nullptr); },
        [&] { Find<OrbiqHistoryPopup>()->Show(user, {Prize("CODE", Logo), Prize("URL_CODE")}, nullptr, nullptr); },
        [&] { Find<OrbiqPromoPopup>()->ShowAccept(campaigns, 0, nullptr); },
        [&] { Find<OrbiqClaimPopup>()->Show(user, Prize("CODE"), nullptr); },
        [&] { OrbiqTermsPopup::ShowInScene("One for each player.", nullptr); },
    };
    for (const auto& show : shows) {
        show();
        // Showing an open popup again must not stack it twice, since a single press of Close has
        // to clear the screen.
        show();
        ExpectNothingCutOff();
        Press("Close");
        ASSERT_FALSE(OrbiqPopup::IsShowingOrbiqPopup());
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_P(LegacyPopups, TheCampaignOnShowIsClaimedAndFoundInTheFetchedHistory)
{
    const CampaignList campaigns = Offer(3);
    ClaimUtils::SelectAndClaimCampaignPrize(user, campaigns, Find<OrbiqClaimSelectionPopup>(), Find<OrbiqPromoPopup>(),
                                            RecordClaim(), nullptr);
    Press("Item(Clone)");
    // Going back from the first campaign wraps round to the last, so campaigns[2] is the one
    // claimed.
    Press("Previous");
    Press("Terms");
    PressBack();
    // A claim that fails keeps both popups open, so the player can try again from the same place.
    Simulation().NetworkErrorProbability = 1;
    Press("Claim");
    EXPECT_THAT(Open(), ElementsAre("OrbiqClaimSelectionPopup", "OrbiqPromoPopup"));
    Simulation().NetworkErrorProbability = 0;
    Press("Claim");
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_THAT(claims, ElementsAre(Code::ENetworkError, Code::IOk));

    OptionalText redeemed;
    // This overload is given no list and fetches the history itself, which shows that the claim
    // reached the service.
    Find<OrbiqHistoryPopup>()->Show(
        user, [&](const OptionalText&, const RewardPtr& prize) { redeemed = prize->id(); }, nullptr);
    Press("Redeem");
    EXPECT_EQ(redeemed, campaigns[2]->id());
}

TEST_P(LegacyPopups, APrizePlaysItsVideoAndWarnsOfWhatItCannotShow)
{
    Find<OrbiqClaimPopup>()->Show(user, Prize("QR_CODE", "'prize_video':'content://campaign/parcel.mp4',"), nullptr);
    EXPECT_TRUE(log.Has("doesn't support QR code redemption"));
    // A frame index above 0 means that the video is playing and not merely loaded.
    EXPECT_TRUE(StepUntil([] { return Scenes::FindComponent<VideoPlayer>()->FrameIndex() > 0; }));
    Scenes::FindComponent<TextField>()->SetText("ada@example.org");
    Press("Send");
    EXPECT_TRUE(Shows("That did not work")) << "The simulation never handed this prize out.";

    // The popup finds the terms through this shared instance. Without it, the button has to log a
    // message and do nothing worse.
    DestroyNow(&OrbiqTermsPopup::instance->Owner());
    Press("Terms");
    EXPECT_TRUE(log.Has("OrbiqTerms pop-up not found."));
}

} // namespace
} // namespace VantrixOrbiqSDK
