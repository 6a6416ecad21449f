#include "game/park/cutscenes/CutsceneManager.h"
#include "game/park/hub/ParkManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/Game.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;

// What the world shows on its plots, seen through the cameras that the game uses.
namespace {

/// Past this, a poster's face is too slanted to read.
constexpr float MOST_SLANT_DEGREES = 60;

bool IsOpen()
{
    return ParkManager::_pIsInitialised() && ParkManager::_pState() == EParkState::OPEN;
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
