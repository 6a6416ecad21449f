/*
 * Drives the park camera with simulated fingers, a wheel and direct calls, and checks the point it
 * looks at, called the tracker. The fixture builds a fresh park for each test, with a camera whose
 * width of 30 lets the tracker go 15 to either side. The last test builds its own park, because it
 * needs camera stops tied to areas.
 */
#include "game/park/camera/CameraController.h"
#include "game/park/camera/ParkOwner.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Drawable.h"
#include "tests/game/hub/SmallPark.h"
#include "tests/support/Near.h"

using namespace Velmor;

class ParkCamera : public testing::Test {
protected:
    Vec3 Tracker() const { return CameraController::_pInstance()->_pCameraTrackerPosition(); }

    // Moves the finger in 30 equal parts, with a step of the park before each one. The last move
    // lands exactly on the end point, so one more step is needed for the camera to see it before
    // the finger lifts. The half second afterwards lets the view settle.
    void Drag(Vec2 from, Vec2 to)
    {
        InputFeed::FingerDown(0, from);
        for (int step = 1; step <= 30; ++step) {
            park.Step();
            InputFeed::FingerMove(0, Math::Lerp(from, to, step / 30.f));
        }
        park.Step();
        InputFeed::FingerUp(0);
        park.Pass(0.5);
    }

    SmallPark park{SmallParkSetup{.scenery = R"(
- {use: templates/park/camera, with: {width: 30}}
- {name: Closeup, VirtualCamera: }
- {name: Culling, CullingGroupManager: }
- {name: FarCrate, position: [0, 0, 62], CullingGroupMember: {_cullingRadius: 1}, MeshRenderer: {mesh: "mesh:cube"}}
- {name: Owner, ParkOwner: {_camera: Portrait}, children: [{name: Portrait}]}
)"}};
};

TEST_F(ParkCamera, FollowsAFingerWithinItsBoundsUnlessBlocked)
{
    CameraController::BlockCamera("first");
    CameraController::BlockCamera("second");
    Drag({450, 480}, {50, 480});
    EXPECT_EQ(Tracker(), Math::Zero);

    // Releasing one name frees the camera although two had blocked it, so blocks do not add up.
    CameraController::UnBlockCamera("first");
    Drag({450, 480}, {50, 480});
    EXPECT_NEAR(Tracker().x, 13, 2);
    // One drag of 400 to the left moves the tracker about 13 to the right. A second would bring it
    // to about 26, but the bound stops it at 15.
    Drag({450, 480}, {50, 480});
    EXPECT_NEAR(Tracker().x, 15, 0.01);

    InputFeed::Wheel(1);
    park.Pass(1);
    EXPECT_LT(Tracker().y, -1);
    EXPECT_FALSE(CameraController::_pIsZooming());
}

TEST_F(ParkCamera, TakesTouchesAgainWhenItsTweenIsCutShort)
{
    // This tween would run for 10 seconds. It is cut short after 1 second by a reset, and below by
    // a change of park; a tweening flag left set after either would show here.
    CameraController::_pInstance()->TweenCameraTrackerPosition({5, 0, 5}, 10, false);
    park.Pass(1);
    CameraController::_pInstance()->ResetCameraTrackerPosition();
    EXPECT_FALSE(CameraController::_pIsTweening());
    EXPECT_EQ(Tracker(), Math::Zero);

    CameraController::_pInstance()->TweenCameraTrackerPosition({5, 0, 5}, 10, false);
    ParkManager::SwitchPark(EPark::RAINFOREST);
    park.AwaitPark();
    EXPECT_FALSE(CameraController::_pIsTweening());
}

TEST_F(ParkCamera, ALaterSwitchReplacesAPendingOne)
{
    const Handle<VirtualCamera> main = CameraController::_pCurrentCamera();
    const Handle<VirtualCamera> closeup = Scenes::Find("Closeup")->GetComponent<VirtualCamera>();
    CameraController::SetCameraPriority(closeup, 0, true);
    park.Step(3);
    EXPECT_EQ(Camera::Main()->Owner().Position(), closeup->Owner().Position());

    CameraController::SetCameraPriority(closeup, 1);
    // Asks for the main camera while the change to the closeup is still pending. The 2 seconds
    // give that older request time to come through, had it survived.
    CameraController::_pInstance()->ResetCamera();
    park.Pass(2);
    EXPECT_EQ(CameraController::_pCurrentCamera(), main);
}

TEST_F(ParkCamera, ShowsOnlyTheSceneryInViewAndNotTheOwnersCamera)
{
    const Handle<Drawable> scenery = Scenes::Find("FarCrate")->GetComponent<Drawable>();
    EXPECT_FALSE(scenery->IsEnabled());
    // Moving the tracker to z 60 brings it within 2 of the crate, which stays hidden as long as
    // the view is at the origin.
    CameraController::_pInstance()->_pCameraTrackerPosition({0, 0, 60});
    park.Pass(1);
    EXPECT_TRUE(scenery->IsEnabled());

    EXPECT_FALSE(Scenes::Find("Portrait"));
    ParkOwner::ToggleActive(true);
    EXPECT_TRUE(Scenes::Find("Portrait"));
}

TEST(CameraStops, AreTheirAreasPlacesOrOffThemAndMoveWithThem)
{
    SmallPark park{SmallParkSetup{.scenery = R"(
- {use: templates/park/camera, with: {areas: [POOL, [SHOW, [12, 0, -8]]]}}
- name: Zone
  Zone: {_data: {ID: ZONE_1}}
  children:
    - {name: Pool, position: [5, 0, 5], Area: {_data: {ID: POOL}, _enterPoints: .}}
    - {name: Show, position: [-10, 0, 20], Area: {_data: {ID: SHOW}, _enterPoints: .}}
    - {name: Gate, position: [0, 0, -20], Area: {_data: {ID: GATE}, _enterPoints: .}}
)"}};
    // Turns the success flag and the output argument into one optional value. The position is read
    // only if the call succeeded.
    const auto stopOf = [](std::string_view id) {
        Vec3 stop;
        return CameraController::_pInstance()->TryGetCameraPosition(id, stop) ? std::optional(stop) : std::nullopt;
    };
    EXPECT_THAT(stopOf("POOL"), testing::Optional(IsNear({5, 0, 5})));
    // The stop is the area's place plus the offset given to the camera: -10 + 12 is 2 along x, and
    // 20 - 8 is 12 along z.
    EXPECT_THAT(stopOf("SHOW"), testing::Optional(IsNear({2, 0, 12})));
    EXPECT_EQ(stopOf("GATE"), std::nullopt) << "an area without a stop leaves the view where it is";
    EXPECT_EQ(stopOf("ELSEWHERE"), std::nullopt);

    // The stop must be worked out from the area's present place and not from the one it had at the
    // start.
    Scenes::Find("Pool")->SetPosition({8, 0, 1});
    EXPECT_THAT(stopOf("POOL"), testing::Optional(IsNear({8, 0, 1})));
}
