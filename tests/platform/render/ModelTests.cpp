/*
 * Builds models from short YAML texts and checks the meshes, faults, portraits and poses that come
 * out. Read stores a text under a numbered path and loads it from there, so a text can name an
 * earlier one, or itself, by number. VolumeOf reduces a mesh to one signed number that holes and
 * inverted faces would change. Swing feeds a pose to a Model in the test of parts.
 */
#include "platform/render/Model.h"
#include "tests/support/World.h"

using namespace Platform;

namespace {

class Models : public WorldTest {
protected:
    // The count rises before the text is stored, so the first call in a test yields models/test1.
    // It starts again in each test, as GoogleTest builds a new fixture for each.
    Handle<ModelAsset> Read(std::string yaml)
    {
        const std::string path = fmt::format("models/test{}", ++_count);
        ContentPack::Provide(path + ".yaml", std::move(yaml));
        return Resources::Load<ModelAsset>(path);
    }

private:
    int _count = 0;
};

/// Positive when the faces look outwards.
float VolumeOf(const TriangleList& triangles)
{
    const auto corner = [&](size_t i) { return triangles.vertices[triangles.indices[i]].position; };
    float volume = 0;
    // Adds up signed tetrahedra between the origin and each triangle: the cross product is twice
    // the area long, hence the sixth. On a closed mesh the parts outside the solid cancel,
    // wherever the origin lies. The index count must be a multiple of three.
    for (size_t i = 0; i < triangles.indices.size(); i += 3) {
        const Vec3 normal = glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
        EXPECT_GE(glm::dot(normal, triangles.vertices[triangles.indices[i]].Normal()), 0);
        volume += glm::dot(corner(i), normal) / 6;
    }
    return volume;
}

struct Swing : Tracked, PoseSource {
    void WritePose(std::span<PartPose> parts) const override { parts[part].rotation = Math::Euler(-90, 0, 0); }

    int part = 0;
};

} // namespace

TEST_F(Models, SolidsAreClosedFaceOutwardsAndStandWhereTheyAreDocumentedTo)
{
    const float pi = Math::Pi;
    // Centers are those of the bounds, relative to where the solid is put. The ball's numbers are
    // radii: 4/3 * pi * 1 * 2 * 3 = 8 * pi. The half torus reaches 2 + 0.5 from its axis, so its
    // middle is at 1.25. The path of the last case is 8 long, and a box every 2, ends included,
    // makes 5.
    const struct {
        const char* solid;
        float volume;
        Vec3 center;
    } cases[] = {
        {"box: [1, 2, 3]", 6, {0, 1, 0}},
        {"box: 2, round: 0.1, center: true", 7.88f, {}},
        {"box: 2, taper: [1, 0]", 4, {0, 1, 0}},
        {"ball: [1, 2, 3], axis: z, sides: 48", 8 * pi, {}},
        {"dome: 1, sides: 48", 2 * pi / 3, {0, 0.5f, 0}},
        {"cylinder: [1, 2], axis: x, sides: 48", 2 * pi, {1, 0, 0}},
        {"cylinder: [1, 2], arc: [0, 90]", pi / 2, {0.5f, 1, 0.5f}},
        {"cone: [1, 3], sides: 48", pi, {0, 1.5f, 0}},
        {"torus: [2, 0.5], axis: z, arc: [-90, 90], sides: 32, rings: 32", pi * pi / 2, {0, 1.25f, 0}},
        {"extrude: [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]], height: 2", 10, {1.5f, 1, 1.5f}},
        {"fin: [[0, 0], [2, 0], [0, 1]], thickness: 1", 1, {0, 0.5f, 1}},
        {"plate: [[0, 0], [0, 1], [2, 0]], thickness: 1", 1, {1, 0.5f, 0}},
        {"tube: [[0, 0, 0], [0, 0, 4]], radius: 1, sides: 48", 4 * pi, {0, 0, 2}},
        {"box: 1, repeat: {count: 3, step: [0, 0, 2]}, scale: [-1, 1, 1]", 3, {0, 0.5f, 2}},
        {"box: 1, along: {points: [[0, 0], [4, 0], [4, 4]], every: 2}", 5, {2, 0.5f, 2}},
    };
    for (const auto& [solid, volume, center] : cases) {
        SCOPED_TRACE(solid);
        // Off the ground, where undersides are kept.
        const auto model = Read(fmt::format("solids: [{{{}, at: [0, 5, 0]}}]", solid));
        // The lift by 5 makes holes show: the underside of the first box, 3 in area, adds -5 to
        // the sum, so without it the volume would read 11 in place of 6.
        EXPECT_NEAR(VolumeOf(*model->GetShape().pieces.at(0).triangles), volume, volume * 0.015f);
        EXPECT_LT(Math::Distance(model->LocalBounds().center - Vec3(0, 5, 0), center), 0.02f);
    }
}

TEST_F(Models, APoolFoamsAlongItsBankButNotWhereItIsOpen)
{
    const auto model = Read("solids: [{water: 5, sides: 16, open: [[5, 0, 1]]}]");
    // On water a vertex's u is its distance to the bank, where the foam is drawn. This finds the corner of the rim
    // nearest to a point.
    const auto shoreAt = [&](Vec3 point) {
        const Vertex* nearest = nullptr;
        for (const Piece& piece : model->GetShape().pieces) {
            for (const Vertex& vertex : piece.triangles->vertices) {
                // With 16 corners on a circle of radius 5, the middle of an edge is 5 * cos(11.25
                // degrees), about 4.904, from the center, so 4.9 keeps the rim and drops what lies
                // further in.
                const bool isRim = std::hypot(vertex.position.x, vertex.position.z) > 4.9f;
                if (isRim &&
                    (!nearest || Math::Distance(vertex.position, point) < Math::Distance(nearest->position, point)))
                    nearest = &vertex;
            }
        }
        // None of the expectations below accepts -1, so a missing rim cannot pass.
        return nearest ? nearest->uv.x : -1.f;
    };
    EXPECT_GT(shoreAt({5, 0, 0}), 1);
    EXPECT_EQ(shoreAt({-5, 0, 0}), 0);
    EXPECT_EQ(shoreAt({0, 0, 5}), 0);
}

TEST_F(Models, FarVersionsAreSmallerButStillClosedOutwardsAndInEveryColour)
{
    const auto model = Read(R"(
solids:
  - {ball: [1, 0.6, 1], sides: 24, at: [0, 1, 0], color: FF6B5E}
  - {lathe: [[0.5, 0], [0.4, 0.5], [0.45, 1], [0, 1.3]], sides: 16, at: [0, 1.4, 0], color: FFC83D}
  - {box: [0.3, 0.3, 0.3], at: [0, 3, 0], color: 3DBE5B}
)");
    const Piece& piece = model->GetShape().pieces.at(0);
    ASSERT_TRUE(piece.far);
    EXPECT_LT(piece.far->TriangleCount(), piece.triangles->TriangleCount() / 2);

    for (const uint32_t colour : {0xFF6B5Eu, 0xFFC83Du, 0x3DBE5Bu}) {
        const Vec3 wanted(Color::FromRgb(colour).ToVec4());
        EXPECT_TRUE(std::ranges::any_of(
            piece.far->vertices,
            [&](const Vertex& vertex) { return glm::distance(Vec3(vertex.color.ToColor().ToVec4()), wanted) < 0.03f; }))
            << std::hex << colour;
    }
    const float volume = VolumeOf(*piece.triangles);
    EXPECT_NEAR(VolumeOf(*piece.far), volume, volume * 0.25f);
}

TEST_F(Models, FaultsNameTheirFileAndLine)
{
    // The order matters: Read names texts by count, so the fifth is models/test5 and the sixth
    // models/test6, which is how those two refer to themselves. A case put in ahead of them shifts
    // the numbers.
    const std::pair<const char*, const char*> cases[] = {
        {"solids:\n- {box: 1, colour: red}", ":2: this solid cannot have 'colour'"},
        {"solids:\n- {box: 1, color: redish}", ":2: there is no colour 'redish'"},
        {"solids:\n- {box: 1, ball: 1}", ":2: a solid needs exactly one shape"},
        {"solids:\n- {cylinder: 1}", ":2: 2 to 3 numbers"},
        {"solids:\n- {model: models/test5}", ":2: this model contains itself"},
        {"like: models/test6", ":1: this model contains itself"},
        {"parts:\n  hand: {parent: arm}", ":2: there is no part 'arm'"},
        {"tints: {skin: []}", ":1: a tint needs a colour"},
    };
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT([&] { Read(yaml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
}

TEST_F(Models, VariantsAndIncludersRecolourAndPortraitsNeedNoDevice)
{
    Read("{colors: {main: FF0000}, solids: [{ball: 1, color: main, glow: 1}], clips: {swim: 1, rest: 2}}");
    const auto variant = Read("{like: models/test1, colors: {main: 00FF00}, clips: {rest: 3}}");
    const auto includer = Read("solids: [{model: models/test1, color: 0000FF}]");

    EXPECT_EQ(variant->Portrait()->Sample({0.5f, 0.5f}), Color::Green);
    EXPECT_EQ(includer->Portrait()->Sample({0.5f, 0.5f}), Color::Blue);
    EXPECT_EQ(includer->Portrait()->Pixel(0, 0).a, 0);
    EXPECT_EQ(variant->Clips()["swim"].Text() + variant->Clips()["rest"].Text(), "13");
}

TEST_F(Models, PartsTurnAboutTheirPivotsAndCarryTwinnedChildrenAndAttachments)
{
    const auto asset = Read(R"(
parts:
  armL: {pivot: [-1, 2, 0], twin: armR}
  handL: {pivot: [-1, 1, 0], parent: armL, twin: handR}
)");
    LoadScene("- {position: [10, 0, 0], Model: models/test1, children: [{position: [1, 1, 0], Attachment: handR}]}");
    Swing swing;
    swing.part = asset->FindPart("armR");
    Find<Model>()->SetPoseSource(&swing);

    Step(2);

    // The attachment starts at (1, 1, 0), one below armR's mirrored pivot (1, 2, 0). The turn
    // takes that offset from (0, -1, 0) to (0, 0, 1), which gives (1, 2, 1), and the object's own
    // x of 10 makes it (11, 2, 1).
    EXPECT_LT(Math::Distance(Find<Attachment>()->Owner().Position(), Vec3(11, 2, 1)), 0.001f);
    EXPECT_EQ(Find<Model>()->PartMatrix(asset->FindPart("handL")), Mat4(1));
}
