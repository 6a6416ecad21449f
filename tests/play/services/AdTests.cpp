/*
 * Plays reward videos and a banner in a running game and checks what they leave behind: sound,
 * boost time, park clock, offline earnings and the space under the footer. The fixture brings the
 * game to the boosters screen with the lessons done and the rock pool built. Failing videos come
 * from a scripted mediation behaviour, and flags or result lists filled by callbacks are read
 * after the game has had time to run.
 */
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/sound/SoundFacade.h"
#include "game/park/hub/ParkManager.h"
#include "game/services/ads/ProjectAdFacade.h"
#include "game/services/boosters/AdIncomeBooster.h"
#include "game/services/boosters/AdResearchBooster.h"
#include "platform/content/ContentPack.h"
#include "platform/content/Resources.h"
#include "platform/device/AdMediation.h"
#include "platform/device/Journal.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Box.h"
#include "tests/support/Game.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;

namespace {

class Ads : public testing::Test {
protected:
    void SetUp() override
    {
        Playtest::Shortcuts::MarkLessonsDone();
        game.Wait(6);
        Playtest::Shortcuts::Build("ROCKPOOL");
        game.Wait(3);
        game.TapWhenReady("HUD_BOOSTERS_BTN");
        game.Wait(1);
    }

    static bool IsMuted() { return SoundFacade::IsChannelMutedByUser(SoundFacade::eVolumeChannels::MASTER); }
    static double BoostMinutes() { return AdIncomeBooster::_pInstance()->_pRemaingTime().TotalMinutes(); }
    bool ParkClockRuns()
    {
        // The clock is compared as text, so any change within the limit is enough; a clock that
        // stands still gives false.
        const std::string before = game.State()["clock"].AsString();
        return game.WaitUntil([&] { return game.State()["clock"].AsString() != before; }, 10);
    }
    bool OffersOfflineEarnings() const
    {
        return game.CanTap("OFFLINE_CLOSE_BTN") || game.CanTap("OFFLINE_COLLECT_BTN");
    }

    /// With no least absence, even the seconds of a video would earn.
    Game game{{.options = {.overrides = {"GlobalData._offlineEarningsMinOfflineSeconds=1"}}}};
};

} // namespace

TEST_F(Ads, AVideoSavesMutesAndPaysOnceAndIsNoAbsence)
{
    bool hasSavedFirst = false;
    // `|=` keeps the flag once a save has happened with the sound on, even if a later save finds
    // it muted.
    const Subscription onSave = SaveDataFacade::_pOnSave.Subscribe([&] { hasSavedFirst |= !IsMuted(); });
    bool wasAwayMuted = false;
    const Subscription onReward = AdMediation::OnNotice.Subscribe([&](AdMediation::ENotice notice, const std::string&) {
        wasAwayMuted |= notice == AdMediation::ENotice::VIDEO_OPENED && IsMuted();
    });
    const DateTime start = Clock::Now();

    game.Tap("BOOSTER_INCOME_BTN");
    game.Wait(1);
    EXPECT_TRUE(hasSavedFirst);
    EXPECT_TRUE(wasAwayMuted);
    // Only one second is waited above, so a gap of more than five shows that the video itself
    // moves the clock on.
    EXPECT_GT((Clock::Now() - start).TotalSeconds(), 5);
    EXPECT_FALSE(IsMuted());
    // The tolerance is six seconds, enough for a boost that already runs down; a total of 30
    // minutes from two payments would fail.
    EXPECT_NEAR(BoostMinutes(), 15, 0.1);

    game.Run("tap BOOSTER_CLOSE_BTN\nwait 3");
    EXPECT_EQ(game.State()["location"].AsString(), "ScreenHud");
    EXPECT_TRUE(ParkClockRuns());
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());

    game.Away(5);
    EXPECT_TRUE(game.WaitUntil([&] { return OffersOfflineEarnings(); }, 3)) << "a real absence as long must earn";
}

TEST_F(Ads, SettingTheClockBackStartsNoBoost)
{
    game.Away(-30 * 60);
    game.Wait(2);
    EXPECT_FALSE(AdIncomeBooster::_pHasAdBooster());
    EXPECT_FALSE(AdResearchBooster::_pHasAdBooster());
}

TEST_F(Ads, EveryFailedVideoGivesOneResultAndLeavesTheGameRunning)
{
    // The order matters, because a loaded video carries over from case to case: the same `hasFill
    // = false` first pays and then does not.
    const std::pair<AdMediation::Behaviour, bool> cases[] = {
        {{.playerSkips = true}, false},
        {{.failsToShow = true}, false},
        {{.isSilent = true}, false},
        // The video that was loaded is watched; the next is waited for in vain.
        {{.hasFill = false}, true},
        {{.hasFill = false}, false},
    };
    for (const auto& [behaviour, isRewarded] : cases) {
        AdMediation::Script() = behaviour;
        std::vector<bool> results;
        ASSERT_TRUE(
            ProjectAdFacade::ShowRewardVideo(EAdPlacementIDs::GULLY, [&](bool pays) { results.push_back(pays); }));
        game.Wait(12);
        // Exactly one callback must have come by now: none fails as well as two.
        EXPECT_THAT(results, testing::ElementsAre(isRewarded));
        EXPECT_FALSE(IsMuted());
        EXPECT_FALSE(OffersOfflineEarnings());
    }
    // The last script, without fill, is still in force and the loaded video is used up.
    EXPECT_FALSE(ProjectAdFacade::IsPlacementReady(EAdPlacementIDs::GULLY));
    EXPECT_TRUE(ParkClockRuns());
}

TEST_F(Ads, ABannerLiftsWhatWouldLieUnderIt)
{
    ContentPack::Provide("templates/footer.yaml",
                         "{name: Footer, Box: , BannerAdChecker: {_rectTrans: ., _bannerOffset: 90}}");
    const Handle<Box> footer = Instantiate(Resources::Load<SceneObject>("templates/footer"))->GetComponent<Box>();

    ProjectAdFacade::ShowBanner();
    game.Wait(1);
    EXPECT_EQ(footer->OffsetMin().y, 90);
    ProjectAdFacade::RemoveAds();
    game.Wait(1);
    EXPECT_EQ(footer->OffsetMin().y, 0);
}
