/*
 * Tests the debug shapes by the vertices they leave in `DebugLines`, then the choice of a line
 * function and the floating texts. The vertex lists are shared by all drawing, so counts add up
 * within a test until they are cleared.
 */
#include "platform/render/DebugLines.h"
#include "tests/support/World.h"
#include "tools/debug/DebugTypes.h"
#include "tools/debug/drawing/DebugDraw.h"
#include "tools/debug/drawing/DebugFloatingText.h"

using namespace BrellowEngine;
using namespace DebugDraw;

namespace {

const Color INK = Color::White;
const Vec3 ORIGIN(0), X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

class DebugDrawing : public WorldTest {
protected:
    DebugDrawing() { Velmor::RegisterDebugTypes(); }

    // The lists hold bare vertices, two for a line and three for a triangle.
    static size_t Lines() { return DebugLines::Lines().size() / 2; }
    static size_t Triangles() { return DebugLines::Triangles().size() / 3; }
    // The arc has a radius of 2 and runs from 0 to 2 radians, so it is 4 long. Edges of at most 1
    // make 4 triangles, outlined by 4 edges and 2 radii; the highest corner is at 1.5 radians.
    // Edges of 0.001 would need 4000, so the 64 lines expected of the fine sector show a cap.
    static void Sector(float innerRadius, float maxEdgeLength)
    {
        DrawCircleSectorImmediate(ORIGIN, Math::Identity, innerRadius, 2, 0, 2, maxEdgeLength, INK, INK);
    }
};

} // namespace

TEST_F(DebugDrawing, ShapesHaveTheirLinesAndReach)
{
    // The box shows the frame at work: its far corner (1, 3, 3), the centre Y plus the half size
    // (1, 2, 3), is doubled and moved by 10 to (12, 6, 6).
    const auto frame = SceneObject::Create("Frame");
    frame->SetPosition(X * 10.f);
    frame->SetLocalScale(Vec3(2));
    // Applied to the points of a shape: a cylinder 4 high around the origin reaches 3 instead of
    // 2.
    const auto raise = [](Vec3 point) { return point + Y; };
    const struct {
        const char* name;
        std::function<void()> draw;
        size_t lines, triangles;
        Vec3 max;
    } shapes[] = {
        {"axes", [] { DrawTransform(ORIGIN, Math::Identity, {1, 2, 3}); }, 3, 0, {1, 2, 3}},
        {"plane", [] { DrawPlane4(ORIGIN, {0, 1, 0, -5}, 3, INK); }, 8, 0, {2, 5, 2}},
        {"degenerate plane", [] { DrawPlane(ORIGIN, Z, 3, INK); }, 0, 0, ORIGIN},
        {"box", [&] { DrawBox(Y, {1, 2, 3}, INK, frame); }, 12, 0, {12, 6, 6}},
        {"star", [] { DrawStar(X, 1, 3, INK); }, 24, 0, {4, 3, 3}},
        {"cylinder", [&] { DrawCylinder(ORIGIN, 1, 4, 0.8f, INK, raise); }, 24, 0, {1, 3, 1}},
        {"circle", [] { DrawCircle(ORIGIN, 1, 10, INK); }, 4, 0, {1, 1, 0}},
        {"flat circle", [] { DrawCircleXZ(ORIGIN, 1, 10, INK); }, 4, 0, {1, 0, 1}},
        {"rectangle", [] { DrawRectangleXZ(ORIGIN, 2, 6, INK); }, 4, 0, {1, 0, 3}},
        {"triangle", [&] { DrawTriImmediate(X, Y, Z, INK, INK, raise); }, 3, 1, {1, 2, 1}},
        {"hollow quad", [] { DrawQuadImmediate(ORIGIN, X, X + Y, Y, Color::Clear, INK); }, 4, 0, {1, 1, 0}},
        {"fan", [] { Sector(0, 1); }, 6, 4, {2, 2 * std::sin(1.5f), 0}},
        {"fine sector", [] { Sector(2, 0.001f); }, 64, 61, {2, 2, 0}},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        DebugLines::Clear();
        shape.draw();
        EXPECT_EQ(Lines(), shape.lines);
        EXPECT_EQ(Triangles(), shape.triangles);
        // Starting from zero, this measures only the reach towards positive coordinates, and a
        // shape without lines gives the origin.
        Vec3 max(0);
        for (const Vertex& vertex : DebugLines::Lines())
            max = glm::max(max, vertex.position);
        EXPECT_LT(glm::distance(max, shape.max), 0.01f);
    }
}

TEST_F(DebugDrawing, AChoiceOfLinesLastsForOneShape)
{
    DrawLineFunc(EDrawLineFunc::Gizmos);
    DrawLineFunc(EDrawLineFunc::Debug);
    EXPECT_THAT(log.Warnings(), testing::ElementsAre("Override draw-line function already set"));
    // The box uses up the choice and leaves no line while gizmos are hidden. The line after it is
    // drawn in the default way, which makes 1.
    DrawBox(ORIGIN, Vec3(1), INK);
    DrawLine(X, Y, INK);
    EXPECT_EQ(Lines(), 1u);

    ShowGizmos(true);
    DrawLineFunc(EDrawLineFunc::Gizmos);
    DrawBox(ORIGIN, Vec3(1), INK);
    // The 12 edges of the box join the line from before.
    EXPECT_EQ(Lines(), 13u);
}

TEST_F(DebugDrawing, FloatingTextsFaceTheCameraForOneFrame)
{
    const auto camera = SceneObject::Create("Camera");
    camera->LookAt(X);
    // Texts drawn in the same frame must each get an object of their own.
    for (int i = 0; i < 20; ++i)
        DebugFloatingText::Draw(Y, Z, "Here", INK, camera);

    const auto labels = Scenes::FindComponents<DebugFloatingText>();
    ASSERT_EQ(labels.size(), 20u);
    // The offset Z counts in the camera's space: the camera looks along X, so one unit forward
    // from Y is X + Y.
    EXPECT_LT(glm::distance(labels[0]->Owner().Position(), X + Y), 0.001f);
    EXPECT_LT(glm::distance(labels[0]->Owner().Forward(), X), 0.001f);
    EXPECT_EQ(labels[0]->GetComponentInChildren<Label>()->Text(), "Here");
    Step();
    EXPECT_FALSE(Scenes::FindComponent<DebugFloatingText>());
}
