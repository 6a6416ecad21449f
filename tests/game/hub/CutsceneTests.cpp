/*
 * Plays cutscenes and gull flights and checks that the park is handed back afterwards. A cutscene
 * may hold the park by pausing time, blocking the camera or blocking input, and each test makes
 * sure that all of this is released and that the finishing callback arrives. The gull test drives
 * its manager by hand, one flight at a time.
 */
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/cutscenes/CutsceneManager.h"
#include "game/park/cutscenes/SubCharacter.h"
#include "game/park/data/GameData.h"
#include "game/park/gull/Gully.h"
#include "game/park/gull/GullyManager.h"
#include "tests/game/hub/SmallPark.h"

using namespace Velmor;
using ECutscene = Cutscene::ECutscene;

namespace {

// Ends with a line break, so RESEARCH can be appended as a further entry of the same list. Used
// alone, it gives a park without a submarine.
const std::string DOCK = R"(
- use: templates/park/camera
- use: templates/park/cutscenes
)";
const std::string RESEARCH = "- {name: Research, ResearchManager: {_submarine: Submarine}}\n";

// True as long as a single hold remains, so a false result proves that all of them were released.
bool IsParkHeld()
{
    return ParkManager::IsTimePaused() || CameraController::_pIsCameraBlocked() || InteractionManager::_pBlockAll() ||
           Cutscene::_pIsAnyCutscenePlaying();
}

} // namespace

TEST(Cutscenes, TakeTheCrewAboardAndBringItHome)
{
    SmallPark park(SmallParkSetup{.scenery = DOCK + RESEARCH});
    const SceneObject& crew = park.Find<SubCharacter>()->Owner();
    const Vec3 home = crew.Position();
    int finished = 0;

    ASSERT_TRUE(CutsceneManager::PlayCutscene(ECutscene::SUB_OUT, [&] { ++finished; }));
    // A second cutscene is refused while one is playing.
    EXPECT_FALSE(CutsceneManager::PlayCutscene(ECutscene::SUB_OUT));
    EXPECT_TRUE(IsParkHeld());
    ASSERT_TRUE(park.StepUntil([&] { return finished == 1; }, 12));
    EXPECT_LT(crew.Position().y, -2);
    EXPECT_FALSE(IsParkHeld());

    CutsceneManager::PlayCutscene(ECutscene::SUB_IN, [&] { ++finished; });
    ASSERT_TRUE(park.StepUntil([&] { return finished == 2; }, 12));
    EXPECT_LT(Math::Distance(crew.Position(), home), 0.01);

    CutsceneManager::PlayCutscene(ECutscene::SUB_OUT, [&] { ++finished; });
    park.Pass(1);
    // Skipping must free the park at once. The 12 seconds that follow equal the limit given to a
    // full cutscene, so a callback that ran again at the normal end would make the count 4 instead
    // of 3.
    CutsceneManager::OnSkipPressed();
    EXPECT_FALSE(IsParkHeld());
    park.Pass(12);
    EXPECT_EQ(finished, 3);
}

TEST(Cutscenes, FinishWithoutASubmarineOrACreature)
{
    SmallPark park(SmallParkSetup{.scenery = DOCK});
    for (const ECutscene kind : {ECutscene::SUB_OUT, ECutscene::SUB_IN, ECutscene::DROP_FISH}) {
        bool hasFinished = false;
        CutsceneManager::PlayCutscene(kind, [&] { hasFinished = true; });
        // With nothing to show, the callback must still come, and within three steps. Code that
        // waits for a cutscene to end would otherwise hang.
        park.Step(3);
        EXPECT_TRUE(hasFinished) << EnumName(kind);
        EXPECT_FALSE(IsParkHeld());
    }
}

TEST(Cutscenes, PlayInAParkWithoutJumpsOfItsOwn)
{
    SmallPark park(SmallParkSetup{.scenery = DOCK + RESEARCH});
    GameController::LoadPark(EPark::ARCTIC_ICE);
    CutsceneManager::PlayCutscene(ECutscene::SUB_OUT);
    park.Pass(5);
    EXPECT_TRUE(IsParkHeld());
    EXPECT_TRUE(park.StepUntil([] { return !IsParkHeld(); }, 8));
}

// The expected string follows from the count. Flights 1 to 3 end in a golden one, and the
// interaction during flight 4 starts the count again, so the next golden one is flight 7. Without
// the interaction it would have been flight 6.
TEST(Gull, EveryThirdSinceTheLastGameIsGolden)
{
    SmallPark park(SmallParkSetup{.scenery = R"(
- use: templates/park/gull
- {name: Manager, GullyManager: {_gully: Gull}, InitialisationProxy: {_targetScript: .}}
)"});
    GullyManager& manager = *GullyManager::_pInstance();
    std::string flights;
    for (int flight = 1; flight <= 7; ++flight) {
        // Goes 1 second past the interval, so that the next flight is due.
        park.Away(GameData::_pGlobalData()->_pGullyInterval() + 1);
        park.Step(2);
        manager.ToggleGullyObjActive(true);
        park.Pass(0.3);
        flights += Scenes::Find("Sparkles") ? 'G' : '-';
        // The interaction has to come before the reset below, while the gull is still out.
        if (flight == 4)
            manager.GullyInteracted();
        manager.ResetGullyAndSetInterval();
    }
    EXPECT_EQ(flights, "--G---G");
    park.Pass(0.3);
    EXPECT_FALSE(park.Find<Gully>()->Owner().IsActive());
}
