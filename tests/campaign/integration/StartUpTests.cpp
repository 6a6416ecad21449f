/*
 * Runs the game or a small scene against a campaign server that is switched off, refusing or
 * silent, and checks what the player still gets. Most tests start a park, change the server's
 * answers while it runs, and let game time pass so that the next request picks them up. The order
 * of those steps matters, because each expectation depends on the state the previous answer left
 * behind.
 */
#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/integration/IntegrationTypes.h"
#include "campaign/integration/SceneComponents.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdGroup.h"
#include "engine/ui/localisation/LocalisationFacade.h"
#include "platform/render/MeshRenderer.h"
#include "tests/campaign/integration/CampaignPark.h"
#include "tests/support/World.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST(CampaignsOff, LeavesThePostersUpAndHidesTheTab)
{
    CampaignPark park("off");
    EXPECT_TRUE(VantrixOrbiqFacade::_pIsInitialized());
    EXPECT_FALSE(Scenes::FindComponent<OrbiqCampaignManager>());
    // Without this assertion the loop below would pass on a scene with no ads, having checked
    // nothing.
    ASSERT_TRUE(park.Find<OrbiqInGameAd>());
    for (const auto ad : Scenes::FindComponents<OrbiqInGameAd>())
        EXPECT_EQ(ad->Renderer()->GetMaterial()->GetShader()->Name(), "Unlit");

    EXPECT_THROW(park.OpenTab(), Playtest::PlayError);
    EXPECT_TRUE(park.CanTap("AREA_CLOSE_BTN"));
    EXPECT_THAT(park.log.Errors(), IsEmpty());
}

TEST(CampaignBranding, LeavesAMaterialAloneWhileThereIsNoPicture)
{
    World world;
    RegisterCampaignIntegrationTypes();
    world.LoadScene(R"(
- {name: Sign, MeshRenderer: {mesh: "mesh:quad"}, VXOMaterialHandler: {_renderer: ., _materialIndex: 0}}
- {name: Offer, VXOPreviousOfferSlot: {_claimBtn: ., _expired: .}}
)");
    // Raised with nothing downloaded, so the handler runs without a picture and must not write an
    // override for the main texture.
    OrbiqCampaignManager::_OnBrandingDownloaded.Raise();
    world.Find<VXOPreviousOfferSlot>()->OnBtnClaim();
    EXPECT_FALSE(world.Find<MeshRenderer>()->Overrides().Has(Material::MAIN_TEXTURE));
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

TEST(CampaignFacade, KeepsItsUserRefreshesTheCampaignAndClaimsItsPrize)
{
    CampaignServer server;
    int changes = 0;
    // Subscribed before the park exists, so that the changes made during the start are counted
    // too.
    const Subscription counting = VantrixOrbiqFacade::_OnCampaignChanged.Subscribe([&] { ++changes; });
    CampaignPark park(server.Url());
    EXPECT_EQ(Store::GetString("VOrF_UID"), "player");
    EXPECT_EQ(Store::GetString("VOrF_CID"), "hat");

    server.Answer(CampaignServer::HISTORY, 1000, "'data':[{'campaign_id':'hat'}]");
    CampaignRewardPtr prize;
    // The callback writes to a local by reference, so the test waits for the prize before it reads
    // the history.
    VantrixOrbiqFacade::ClaimCampaignPrize([&](const CampaignRewardPtr& reward) { prize = reward; });
    ASSERT_TRUE(park.WaitUntil([&] { return prize != nullptr; }));
    EXPECT_EQ(VantrixOrbiqFacade::_pCampaignHistory()->size(), 1u);

    // A refused refresh is logged but keeps the campaign already held; only the successful, empty
    // answer further down takes it away.
    server.Answer(CampaignServer::CAMPAIGNS, 1011);
    park.Wait(61);
    EXPECT_TRUE(
        park.log.Has("OnRequestCampaignComplete: Response: EServiceUnavailable: The campaign server says: said 1011"));
    EXPECT_TRUE(VantrixOrbiqFacade::_pHasCampaign());
    server.Offer({});
    park.Wait(61);
    EXPECT_FALSE(VantrixOrbiqFacade::_pHasCampaign());
    EXPECT_EQ(changes, 2);
    // One request at the start and one in each wait of 61 seconds make three.
    EXPECT_EQ(server.Bodies(CampaignServer::CAMPAIGNS).size(), 3u);
    EXPECT_THAT(server.Bodies(CampaignServer::CAMPAIGNS).back(), HasSubstr("player"));
}

TEST(CampaignFacade, FollowsTheGamesLanguage)
{
    CampaignPark park("off");
    const std::pair<const char*, const char*> cases[] = {{"pt-BR", "pt"}, {"ja-JP", "en"}, {"PT", "pt"},
                                                         {"EN_UK", "en"}, {"DE", "de"},    {"NL", "de"}};
    // The cases share one park, so each starts from the language the last one left: "ja-JP" has to
    // move from "pt" to "en", not merely stay put. Letter case and a region after "-" or "_" make
    // no difference.
    for (const auto& [game, service] : cases) {
        LocalisationFacade::Instance()->ForceLanguage(game);
        EXPECT_EQ(OrbiqConnect::instance()->language(), service) << game;
    }
}

TEST(CampaignFacade, HoldsUpTheStartForNoMoreThanItsTenSecondsWhenTheServerIsSilentEvenInSlowFrames)
{
    LogCapture::AllowException("WebError");
    LoopbackServer server;
    server.OnAny([](const auto&) { return LoopbackServer::Reply{.delivery = LoopbackServer::EDelivery::SILENCE}; });
    // A loaded machine's frames, each longer than the longest step that frame time may take.
    constexpr double SLOW_FRAME_SECONDS = 0.5;
    Game game(CampaignPark::Using(server.Url(), {.frameSeconds = SLOW_FRAME_SECONDS}));
    ASSERT_TRUE(game.WaitUntil([] { return OrbiqConnectInternal::baseInstance->networkActive(); }));
    // Timed from when the network becomes active, so loading before that does not count towards
    // the ten seconds.
    const double askedAt = game.Seconds();

    ASSERT_TRUE(game.WaitUntil([&] { return game.log.Has("[VantrixOrbiqFacade] OnUpdateInitialising: Timed out"); }));
    // The time-out can only be noticed on a frame, hence a tolerance of one frame: 9.5 to 10.5
    // seconds pass. A countdown that added up capped frame steps would end too late.
    EXPECT_NEAR(game.Seconds() - askedAt, 10, SLOW_FRAME_SECONDS);
    EXPECT_TRUE(game.WaitUntil([] { return Scenes::CurrentName() == "OceanBay"; }));
    EXPECT_FALSE(VantrixOrbiqFacade::_pIsInitialized());
}

} // namespace
