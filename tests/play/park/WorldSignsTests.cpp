#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/camera/CameraController.h"
#include "game/park/cutscenes/CutsceneManager.h"
#include "game/park/hub/ParkManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Box.h"
#include "tests/support/Game.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;

// What the world shows on its plots and building sites, seen through the cameras that the game uses.
namespace {

/// Past this, a poster's face is too slanted to read.
constexpr float MOST_SLANT_DEGREES = 60;

bool IsOpen()
{
    return ParkManager::_pIsInitialised() && ParkManager::_pState() == EParkState::OPEN;
}

/// The pixels that a box in the world covers.
Rect ScreenRectOf(const Camera& camera, const Bounds& bounds)
{
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec2 point(camera.WorldToScreen(bounds.center + bounds.Extents() * signs));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

/// The pixels that an area's drawn things cover: its plot and walk, its building site or building, and what lives
/// there.
Rect SiteOf(const Camera& camera, const Area& area)
{
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Handle<Drawable>& drawable : area.Owner().GetComponentsInChildren<Drawable>()) {
        const Rect covered = ScreenRectOf(camera, drawable->WorldBounds());
        low = glm::min(low, covered.Min());
        high = glm::max(high, covered.Max());
    }
    return Rect::FromMinMax(low, high);
}

bool IsWithin(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// How far a poster's picture turns its face from the camera, when the camera shows it at all.
std::optional<float> SlantOf(const SceneObject& picture, const Camera& camera)
{
    const Vec3 viewport = camera.WorldToViewport(picture.Position());
    if (viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1)
        return std::nullopt;
    // A quad faces along its -z.
    return Math::Angle(picture.ToWorldDirection(Math::Back), camera.Owner().Position() - picture.Position());
}

} // namespace

TEST(Posters, ShowTheirFaceToTheParkViewAndToTheSubmarinesPanAcrossThePlots)
{
    Game game;
    Playtest::Shortcuts::MarkLessonsDone();
    ASSERT_TRUE(game.WaitUntil(&IsOpen));
    std::vector<Handle<SceneObject>> pictures;
    for (const Handle<MeshRenderer>& face : Scenes::FindComponents<MeshRenderer>())
        if (face->Owner().Name() == "Picture" && face->Owner().Parent()->Name() == "Poster")
            pictures.push_back(&face->Owner());
    ASSERT_FALSE(pictures.empty());

    float steepest = 0;
    std::string steepestAt;
    int sightings = 0;
    const auto look = [&](std::string_view when) {
        const Camera& camera = *Camera::Main();
        for (const Handle<SceneObject>& picture : pictures) {
            const std::optional<float> slant = SlantOf(*picture, camera);
            if (!slant)
                continue;
            ++sightings;
            if (*slant > steepest) {
                steepest = *slant;
                steepestAt = fmt::format("{} {}", picture->Parent()->Path(), when);
            }
        }
    };

    game.Wait(1);
    look("in the park's view");
    ASSERT_TRUE(CutsceneManager::PlayCutscene(Cutscene::ECutscene::SUB_OUT, {}, {}));
    for (const double end = game.Seconds() + 30; game.Seconds() < end && Cutscene::_pIsAnyCutscenePlaying();) {
        game.Step();
        look(fmt::format("{:.1f} s into the departure", game.Seconds()));
    }
    EXPECT_FALSE(Cutscene::_pIsAnyCutscenePlaying());
    EXPECT_GT(sightings, 100);
    EXPECT_LE(steepest, MOST_SLANT_DEGREES) << steepestAt;
}

class FinishedSigns : public testing::TestWithParam<std::pair<int, int>> {};

INSTANTIATE_TEST_SUITE_P(Windows, FinishedSigns, testing::Values(std::pair(540, 960), std::pair(1280, 720)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.first, size.param.second); });

// As the burger bar's lesson shows it, and as the player sees it when the view goes to the site, zoomed in or out,
// and from the opening view. A sign moved aside of the HUD keeps to its site by its post.
TEST_P(FinishedSigns, SitOverTheirOwnSiteAndInsideTheScreen)
{
    Game game({.options = {.width = GetParam().first, .height = GetParam().second}});
    Playtest::Shortcuts::MarkLessonsDone();
    ASSERT_TRUE(game.WaitUntil(&IsOpen));
    std::vector<Handle<Area>> sites, areas;
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        if (!area->Owner().GetComponentsInChildren<Drawable>().empty())
            areas.push_back(area);
        const Handle<ConstructionManager> sign = area->_pConstructionManager();
        if (!sign || !area->_pIsInitialised() || area->_pIsUnlocked())
            continue;
        sign->StartConstruction();
        sign->SwitchState(ConstructionManager::EState::READY);
        sites.push_back(area);
    }
    ASSERT_GE(sites.size(), 3u);
    game.Wait(1);

    CameraController& cameras = *CameraController::_pInstance();
    const Camera& camera = *Camera::Main();
    int checks = 0;
    const auto check = [&](const Area& area, std::string_view view) {
        const Rect screen = camera.PixelArea();
        const Rect site = SiteOf(camera, area);
        if (!screen.Contains(site.Center()))
            return;
        ++checks;
        const Rect sign = area._pConstructionManager()->_pBuildBtn()->GetComponent<Box>()->ScreenRect();
        SCOPED_TRACE(fmt::format("{} {}: the sign covers {} {} {} {}, the site {} {} {} {}", area._pId(), view, sign.x,
                                 sign.y, sign.width, sign.height, site.x, site.y, site.width, site.height));
        EXPECT_TRUE(IsWithin(sign, screen)) << "the sign runs off the screen";
        // A sign that stands aside of the HUD stands on a post, planted where the sign would be.
        const Handle<SceneObject> post = area._pConstructionManager()->Owner().Find("Sign/Canvas/Board/Ready/Post");
        const Vec2 foot = post && post->IsActiveInHierarchy() ? Vec2(camera.WorldToScreen(post->Position()))
                                                              : Vec2(sign.Center().x, sign.y);
        EXPECT_TRUE(site.Contains(foot)) << "the sign floats off its site";
        const auto distance = [&](const Handle<Area>& other) {
            return Math::Length(SiteOf(camera, *other).Center() - foot);
        };
        EXPECT_EQ((*std::ranges::min_element(areas, {}, distance))->_pId(), area._pId())
            << "the sign lies nearer another area";
    };
    const auto checkAll = [&](std::string_view view) {
        for (const Handle<Area>& area : sites)
            check(*area, view);
    };

    checkAll("from the opening view");
    for (const Handle<Area>& area : sites) {
        ASSERT_TRUE(cameras.TweenToArea(area->_pId(), 0.2f)) << area->_pId();
        game.Wait(2);
        check(*area, "with the view on it");
        game.Run("pinch 3\nwait 2");
        check(*area, "zoomed in");
        game.Run("pinch 0.2\nwait 2");
        check(*area, "zoomed out");
    }
    EXPECT_GE(checks, 3 * static_cast<int>(sites.size()));
}
