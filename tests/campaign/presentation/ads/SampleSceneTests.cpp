/*
 * Plays through the sample scene as a user would, by touch and keys, and judges it by the texts on
 * screen and by where the main camera ends up. The fixture registers the component types before it
 * loads the scene, which needs them. Controls are found by object name, so renaming one in the
 * scene breaks these tests.
 */
#include "campaign/client/ClientTypes.h"
#include "campaign/presentation/PresentationTypes.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdImpressionTracker.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Box.h"
#include "platform/ui/UiProbe.h"
#include "tests/support/World.h"

namespace VantrixOrbiqSDK {
namespace {

using testing::Contains;
using testing::Not;

class AdSample : public WorldTest {
public:
    AdSample()
    {
        RegisterCampaignClientTypes();
        RegisterCampaignPresentationTypes();
        Scenes::Load("InGameAdSample");
        Step(2);
    }

    static Vec2 MiddleOf(std::string_view name)
    {
        return Scenes::Find(name)->GetComponent<Box>()->ScreenRect().Center();
    }

    void Drag(std::string_view name, Vec2 by)
    {
        // The finger travels in two parts with steps between them, then rests at the full offset
        // for half a second, which is the time a held stick or slide has to move the camera.
        InputFeed::FingerDown(0, MiddleOf(name));
        for (const float share : {0.5f, 1.f}) {
            Step(2);
            InputFeed::FingerMove(0, MiddleOf(name) + by * share);
        }
        Pass(0.5);
        InputFeed::FingerUp(0);
        Step(2);
    }
};

TEST_F(AdSample, LoadsItsAdsAndListsTheirImpressionsForAMoment)
{
    EXPECT_THAT(UiProbe::VisibleTexts(), Contains("No in-game ads loaded."));
    InputFeed::Tap(MiddleOf("Load"));
    InputFeed::Tap(MiddleOf("Visualize"));
    Pass(0.6);

    EXPECT_THAT(UiProbe::VisibleTexts(), Contains("Loaded in-game ads successfully."));
    EXPECT_THAT(UiProbe::VisibleTexts(), Contains("Load TestTexture_960x540_1"));
    EXPECT_THAT(UiProbe::VisibleTexts(), Contains("Start TestTexture_960x540_0"));
    EXPECT_TRUE(OrbiqInGameAdImpressionTracker::GlobalDebugVisualizeImpressions);
    // The impression messages are temporary: they show after 0.6 seconds and must be gone after
    // 1.6.
    Pass(1);
    EXPECT_THAT(UiProbe::VisibleTexts(), Not(Contains("Load TestTexture_960x540_1")));
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

TEST_F(AdSample, MovesItsCameraByStickSlideKeysAndLooking)
{
    const SceneObject& viewer = Camera::Main()->Owner();
    // This is a copy, while viewer is a reference that follows the camera.
    const Vec3 start = viewer.Position();
    Drag("Stick", {0, 100});
    EXPECT_NEAR(viewer.Position().z, start.z + 3, 0.4);
    Drag("Slide", {-48, 0});
    EXPECT_GT(viewer.Position().x, 0.4);

    // The key stays down from here on, so the checks after the next drag look at direction and not
    // at position.
    InputFeed::KeyDown(Key::E);
    Pass(0.5);
    EXPECT_NEAR(viewer.Position().y, start.y + 3, 0.2);

    Drag("Look", {100, 100});
    EXPECT_GT(viewer.Forward().x, 0.1);
    EXPECT_GT(viewer.Forward().y, 0.1);
}

} // namespace
} // namespace VantrixOrbiqSDK
