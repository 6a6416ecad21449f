/*
 * Renders small scenes offscreen and compares sampled colours, draw calls and triangle counts with
 * what the scene should give. The Drawing fixture sets up a main camera looking straight down, so
 * a test names a ground position and ColorAt renders a new picture and reads it there. Merged
 * scenery, instancing, detail, materials, transitions, one-frame draws and particles are tested
 * this way. The last test loads a whole scene from a content pack and uses that scene's own
 * camera.
 */
#include "platform/render/DebugLines.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/scene/Instantiate.h"
#include "tests/support/World.h"

using namespace Platform;

namespace {

MATCHER_P(IsAbout, expected, "is about #" + expected.ToHexRgb())
{
    *result_listener << "which is #" << arg.ToHexRgb();
    // Alpha is left out. The distance is taken over red, green and blue together on a 0 to 1
    // scale, so 0.07 allows about 18 steps of 255 in a single channel.
    return glm::distance(Vec3(arg.ToVec4()), Vec3(expected.ToVec4())) < 0.07f;
}

/// Looks straight down on twenty units of ground against black.
class Drawing : public WorldTest {
protected:
    Drawing()
    {
        // An orthographic size of 10 is half the view's height, so the square window shows x and z
        // from -10 to 10 at five pixels a unit.
        Screen::SetSize(100, 100);
        LoadScene("- {position: [0, 30, 0], rotation: [90, 0, 0], Camera: {main: true, orthographic: true, "
                  "orthographicSize: 10, background: '000000'}}");
    }

    // Maps -10 to 10 onto 0 to 1, so x -4 is sampled at 0.3. Each call draws again, so the
    // statistics read afterwards belong to that latest picture.
    static Color ColorAt(float x, float z) { return Renderer::Screenshot()->Sample(Vec2(x, z) / 20.f + 0.5f); }
};

using Island = WorldTest;

} // namespace

TEST_F(Drawing, MergedSceneryAndItsShadowFollowEveryChange)
{
    // The light falls at 45 degrees towards +x, so the roof 5 units up at x -4 throws its shadow
    // around x 1.
    LoadScene(R"(
- {Model: {model: {solids: [{extrude: {rect: 20}, color: '808080'}]}}}
- {name: Roof, position: [-4, 5, -4], Model: {model: {solids: [{box: [2, 0.2, 2], color: C00000}]}}}
- {rotation: [45, 90, 0], Light: }
)");
    const auto roof = Scenes::Find("Roof");
    const Color sunlit = Color::Grey * Lighting::Current().On(Math::Up);
    // In shadow, ground that faces up keeps only the sky's ambient light.
    const Color shaded = Color::Grey * AmbientColors().sky;
    const Color red = Color::FromRgb(0xC00000);
    EXPECT_THAT(ColorAt(-4, -4), IsAbout(red));
    EXPECT_THAT(ColorAt(1, -4), IsAbout(shaded));
    EXPECT_EQ(Renderer::Statistics().drawCalls, 1);

    Step();
    // The roof and its old shadow must be gone from the next picture on. The new shadow and the
    // single draw call are expected only after the six seconds below, so the order of these checks
    // matters.
    roof->SetPosition({-4, 5, 4});
    EXPECT_THAT(ColorAt(-4, 4), IsAbout(red));
    EXPECT_THAT(ColorAt(-4, -4), IsAbout(sunlit));
    EXPECT_THAT(ColorAt(1, -4), IsAbout(sunlit));

    Pass(6);
    EXPECT_THAT(ColorAt(1, 4), IsAbout(shaded));
    EXPECT_EQ(Renderer::Statistics().drawCalls, 1);

    // What lived in the old context is lost with it, so the merged mesh and the shadow have to be
    // built again.
    Window::Close();
    EXPECT_THAT(ColorAt(1, 4), IsAbout(shaded)) << "a new context starts afresh";

    // The lowest level draws no shadows, so the spot that was shaded turns sunlit.
    Quality::SetLevel(0);
    EXPECT_THAT(ColorAt(1, 4), IsAbout(sunlit));
    roof->GetComponent<Model>()->SetEnabled(false);
    EXPECT_THAT(ColorAt(-4, 4), IsAbout(sunlit));
}

TEST_F(Drawing, SceneryThatRemainsSurvivesTheRemovalOfMost)
{
    LoadScene(
        "- {repeat: {count: 9, step: [2, 0, 0]}, position: [-8, 0, 0], Model: {model: {solids: [{box: 1, glow: 1}]}}}");
    // Drawing first makes sure that the nine boxes are merged before eight of them are removed;
    // otherwise only the survivor would ever be merged.
    Renderer::DrawOffscreen();
    for (const auto& model : Scenes::FindComponents<Model>()) {
        // The boxes stand at x -8 to 8 in steps of 2, and these whole numbers are exact in a
        // float, so just one matches 4.
        if (model->Owner().Position().x != 4)
            DestroyNow(&model->Owner());
    }
    EXPECT_THAT(ColorAt(4, 0), IsAbout(Color::White));
    EXPECT_THAT(ColorAt(-8, 0), IsAbout(Color::Black));
}

TEST_F(Drawing, FiguresAreInstancedInTheirOwnTintsAndCulled)
{
    ContentPack::Provide("models/figure.yaml",
                         "{blob: 1, tints: {shirt: FFFFFF}, solids: [{box: 2, color: shirt, glow: 1}]}");
    LoadScene(R"(
- {position: [-5, 0, 0], Model: {model: models/figure, tints: {shirt: FF0000}}}
- {position: [5, 0, 0], Model: {model: models/figure, tints: {shirt: 00FF00}}}
)");
    EXPECT_THAT(ColorAt(-5, 0), IsAbout(Color::Red));
    EXPECT_THAT(ColorAt(5, 0), IsAbout(Color::Green));
    const DrawStatistics two = Renderer::Statistics();

    // Two copies land in view and the third, at z 50, far outside it. Four visible figures instead
    // of two double the triangles, while instancing keeps the number of draw calls.
    for (float z : {5.f, -5.f, 50.f})
        Instantiate(Find<Model>(), {0, 0, z}, Math::Identity);
    Renderer::DrawOffscreen();

    EXPECT_EQ(Renderer::Statistics().drawCalls, two.drawCalls);
    EXPECT_EQ(Renderer::Statistics().triangles, two.triangles * 2);
}

TEST_F(Drawing, OverTheBudgetThingsSmallOnTheScreenHaveFewerSidesWhetherMergedOrMoving)
{
    ContentPack::Provide("models/pebble.yaml", "{solids: [{ball: 1, color: FF6B5E}, {lathe: [[0.4, 0], [0, 1]]}]}");
    LoadScene(R"(
- {name: Still, position: [-5, 0, 0], Model: models/pebble}
- {name: Rolling, position: [5, 0, 0], Model: models/pebble}
)");
    // Turning a little each frame keeps this pebble moving, so that it is not treated as still
    // scenery.
    const auto roll = [&] { Scenes::Find("Rolling")->SetRotation(Math::Euler({0, Clock::Frame() * 10.f, 0})); };
    const auto trianglesAt = [&](int pixels) {
        Screen::SetSize(pixels, pixels);
        // Twelve frames give the merging and the choice of detail time to settle before the count.
        for (int frame = 0; frame < 12; ++frame) {
            roll();
            Renderer::DrawOffscreen();
            Step();
        }
        // Step began a new frame, so the pebble is turned once more to be still moving in the
        // picture that is counted.
        roll();
        Renderer::DrawOffscreen();
        return Renderer::Statistics().triangles;
    };

    // Each pebble spans some 12% of the view: 17 pixels in the small window, and 340 in the large one.
    const int whole = trianglesAt(100);
    // With a budget of 0 whatever is drawn is over it, so small things lose sides.
    Quality::SetTriangleBudget(0);
    const int small = trianglesAt(100);
    EXPECT_GT(small, 0);
    EXPECT_LT(small, whole * 0.7);
    EXPECT_EQ(trianglesAt(2000), whole) << "large things never change";
    EXPECT_EQ(trianglesAt(100), small) << "both versions stay in the merged scenery";
    // A budget equal to the full count is not exceeded, so full detail returns.
    Quality::SetTriangleBudget(whole);
    EXPECT_EQ(trianglesAt(100), whole);
}

TEST_F(Drawing, MaterialsShadeAsTheySay)
{
    // Half alpha over the black background leaves half red. Emission shows although the base is
    // black and the scene has no light. The sample is taken at the middle of the quad, which a
    // progress of 0.6 has passed and 0.4 has not.
    const std::pair<const char*, Color> cases[] = {
        {"{shader: Unlit, _BaseColor: FF000080}", {0.5f, 0, 0}},
        {"{shader: Plain, _BaseColor: '#000000', _EmissionColor: 00FF00}", Color::Green},
        {"{shader: Unlit, _MainTex: {size: 2, background: 0000FF}}", Color::Blue},
        {"{shader: Progress, _Progress: 0.6}", Color::White},
        {"{shader: Progress, _Progress: 0.4}", Color::Black},
    };
    for (const auto& [material, color] : cases) {
        // Doubled braces come out of fmt as single ones; the lone pair takes the material.
        LoadScene(fmt::format(
            "- {{rotation: [90, 0, 0], scale: 10, MeshRenderer: {{mesh: 'mesh:quad', material: {}}}}}", material));
        EXPECT_THAT(ColorAt(0, 0), IsAbout(color)) << material;
        // The next case puts its quad in the same place, so this one has to go first.
        DestroyNow(&Find<MeshRenderer>()->Owner());
    }
}

TEST_F(Drawing, OwnMaterialsAndOverridesLeaveOtherUsersAlone)
{
    ContentPack::Provide("shared.yaml", "{shader: Unlit}");
    LoadScene("- {repeat: {count: 3, step: [5, 0, 0]}, position: [-5, 0, 0], MeshRenderer: {mesh: 'mesh:cube', "
              "material: shared}}");
    const auto cubes = Scenes::FindComponents<MeshRenderer>();
    MaterialValues green;
    green.SetColor("_BaseColor", Color::Green);
    // OwnMaterial gives this cube a material of its own. Setting the colour on the shared one
    // would turn the third cube red too.
    cubes[0]->OwnMaterial()->SetColor("_BaseColor", Color::Red);
    cubes[1]->SetOverrides(green);

    EXPECT_THAT(ColorAt(-5, 0), IsAbout(Color::Red));
    EXPECT_THAT(ColorAt(0, 0), IsAbout(Color::Green));
    EXPECT_THAT(ColorAt(5, 0), IsAbout(Color::White));
}

TEST_F(Drawing, EveryTransitionGoesFromOneTextureToTheNextAndWrapsRound)
{
    // The shader must be defined before the scene loads, since the material there refers to it by
    // name.
    Shader::Define("Billboard", EShading::TRANSITION);
    LoadScene(R"(
- rotation: [90, 0, 0]
  scale: 20
  MeshRenderer:
    mesh: mesh:quad
    material: {shader: Billboard, _MainTex: {size: 2, background: FF0000}, _Tex1: {size: 2, background: 00FF00}}
)");
    const auto board = Find<MeshRenderer>();
    // All four corners carry 3 in red, which picks the entry of _TransitionInfos to use; only
    // entry 3 is filled in below.
    board->GetMesh()->Edit().colors.assign(4, {3, 0, 0, 0});
    for (int style = 0; style <= 8; ++style) {
        // Positions run through a cycle of two textures: 0 shows the first, 0.995 has all but
        // reached the second, and 1.995 has all but wrapped round to the first.
        for (const auto& [position, color] :
             {std::pair(0.f, Color::Red), {0.995f, Color::Green}, {1.995f, Color::Red}}) {
            board->GetMaterial()->SetFloat("_Transition", static_cast<float>(style));
            board->GetMaterial()->SetVectors("_TransitionInfos", std::vector<Vec4>{{}, {}, {}, {position, 2, 0, 0}});
            EXPECT_THAT(ColorAt(1.3f, 1.3f), IsAbout(color)) << "style " << style << " at " << position;
        }
    }
}

TEST_F(Drawing, WhatIsDrawnOnceLastsOneFrameAndTargetsGetTheirCamerasView)
{
    const auto camera = Instantiate(Camera::Main());
    camera->target = Asset::Create<RenderTexture>(20, 20);
    const auto unlit = Asset::Create<Material>(Shader::Find("Unlit"));
    // Passing the camera limits the cube to that view, so the main view stays black at the same
    // spot.
    Renderer::DrawOnce(*Resources::Load<Mesh>("mesh:cube"), 0, unlit, Math::Compose({0, 0, 5}, Math::Identity, Vec3(4)),
                       0, camera);
    DebugLines::Quad({-8, 0, -8}, {-8, 0, -2}, {-2, 0, -2}, {-2, 0, -8}, Color::Red);

    EXPECT_THAT(ColorAt(-5, -5), IsAbout(Color::Red));
    EXPECT_THAT(ColorAt(0, 5), IsAbout(Color::Black));
    // The target has one pixel per unit, so the cube at x 0, z 5 is found at (10, 15).
    EXPECT_THAT(camera->target->Pixel(10, 15), IsAbout(Color::White));
    Step();
    EXPECT_THAT(ColorAt(-5, -5), IsAbout(Color::Black));
    EXPECT_THAT(camera->target->Pixel(10, 15), IsAbout(Color::Black));
}

TEST_F(Drawing, ParticlesShowInTheWorldAndInTheirTurnOnACanvas)
{
    // One particle without speed stays where it was born, and size 4 covers x and z from 3 to 7.
    LoadScene("- {position: [5, 0, 5], ParticleSystem: {autoPlay: true, burst: 1, speed: 0, size: 4, colors: FF0000}}");
    Pass(0.2);
    EXPECT_THAT(ColorAt(5, 5), IsAbout(Color::Red));

    // Siblings on a canvas draw in order, so the panel listed later covers the particle at the
    // centre and leaves it visible further out.
    LoadScene(R"(
- Canvas:
  children:
    - {UiParticles: , ParticleSystem: {autoPlay: true, burst: 1, speed: 0, size: 900, colors: 00FF00}}
    - {Box: {size: [200, 200]}, Panel: {color: 0000FF}}
)");
    Pass(0.2);
    EXPECT_THAT(ColorAt(3, 0), IsAbout(Color::Green));
    EXPECT_THAT(ColorAt(0, 0), IsAbout(Color::Blue));
}

TEST_F(Island, ShowsThePalettesColoursAndOnlyItsWaterMoves)
{
    ContentPack::SetRoot(ISLAND_PACK);
    Scenes::Load("Island");
    const auto at = [](const Texture& picture, Vec3 point) {
        return picture.Sample(Camera::Main()->WorldToViewport(point));
    };

    const Owned<Texture> before = Renderer::Screenshot();
    // Two pictures of the same frame must match exactly, or the difference found after a second
    // could not be put down to passing time.
    EXPECT_TRUE(std::ranges::equal(before->Pixels(), Renderer::Screenshot()->Pixels()));
    Pass(1);
    const Owned<Texture> after = Renderer::Screenshot();

    EXPECT_THAT(at(*before, {4, 0, -12}), IsAbout(Color::FromRgb(0x7CCB6B)));
    // Land has to keep its exact colour, so the change found below must come from elsewhere in the
    // picture.
    EXPECT_EQ(at(*before, {4, 0, -12}), at(*after, {4, 0, -12}));
    EXPECT_GT(at(*before, {0, -0.7f, 36}).b, at(*before, {0, -0.7f, 36}).r + 0.4f);
    EXPECT_FALSE(std::ranges::equal(before->Pixels(), after->Pixels()));
}
