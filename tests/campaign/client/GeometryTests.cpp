#include "campaign/client/geometry/GLUtils.h"
#include "campaign/client/geometry/MathUtils.h"
#include "campaign/client/geometry/MeshUtils.h"
#include "campaign/client/geometry/OrbiqSubMeshExtractor.h"
#include "platform/render/DebugLines.h"
#include "tests/campaign/client/ClientWorld.h"

namespace VantrixOrbiqSDK {
namespace {

using namespace testing;

using namespace MeshUtils;

class Geometry : public WorldTest {
protected:
    std::vector<OrbiqSubMeshExtractor::ExtractSubMeshResult>
    Extract(MeshData data, std::vector<std::string> materialNames, int materialFlags, ExtractSubMeshFlags flags)
    {
        std::vector<Handle<Material>> materials;
        for (const std::string& name : materialNames)
            materials.emplace_back(Asset::Create<Material>())->SetName(name);
        renderer = Add<MeshRenderer>("Hut");
        renderer->SetMesh(Asset::Create<Mesh>(std::move(data)));
        renderer->SetMaterials(materials);

        const auto extractor = renderer->Owner().AddComponent<OrbiqSubMeshExtractor>();
        extractor->MaterialFlags = materialFlags;
        extractor->Flags = flags;
        std::vector<OrbiqSubMeshExtractor::ExtractSubMeshResult> results;
        extractor->ExtractSubMeshes(results);
        return results;
    }

    /// Vertex i lies at x = i.
    static MeshData Row(int vertexCount, std::vector<std::vector<int>> subMeshes)
    {
        MeshData data{.subMeshes = std::move(subMeshes)};
        for (int i = 0; i < vertexCount; ++i) {
            data.positions.emplace_back(i, 0, 0);
            data.uvs[3].emplace_back(i, 1, 0, 0);
        }
        return data;
    }

    static std::string SourceVertices(const Mesh& mesh)
    {
        std::string text;
        for (const int index : mesh.Data().Triangles())
            text += Text::From(mesh.Data().positions.at(index).x);
        return text;
    }

    Handle<MeshRenderer> renderer;
};

TEST_F(Geometry, MeshesAreClassifiedByTheSidesThatTheyLine)
{
    const Handle<Mesh> quad = CreateQuadMesh({2, 1}, {0, 0}, {1, 1});
    EXPECT_EQ(ApproximateCubeSideFlags(quad, 50), 1 << 0 | 1 << 7);

    const Handle<Mesh> box = CreateCubeSidesMesh(CubeSideFlags::Everything, 2, {0, 0}, {1, 1});
    const Handle<Mesh> room = CloneMesh(box);
    std::ranges::reverse(room->Edit().subMeshes[0]);
    EXPECT_EQ(ApproximateCubeSideFlags(box, 50), 63);
    EXPECT_EQ(ApproximateCubeSideFlags(room, 50), 63 << 6);

    quad->Edit().subMeshes = {{0, 1, 4, 0, 0, 1}};
    EXPECT_EQ(ApproximateCubeSideFlags(quad, 90), 0);
    EXPECT_TRUE(log.Has("Triangle (0,1,4) is out of vertex range (4 vertices)."));
    quad->Edit().subMeshes = {{0, 1}};
    EXPECT_THROW(ApproximateCubeSideFlags(quad, 50), ArgumentError);
    box->SetReadable(false);
    EXPECT_THROW(CloneMesh(box), ArgumentError);
}

TEST_F(Geometry, ABentQuadUnrollsToItsWidthWithAnEvenPicture)
{
    for (const auto& [radius, angle, direction, vertices] :
         {std::tuple{0.f, 45.f, 1.f, 4}, {0.25f, 60.f, 1.f, 4 + 8 * 16}, {2.f, 200.f, -1.f, 8 * 16}}) {
        const MeshData mesh = CreateBentMesh({2, 1}, {0.25, 0, 0.5, 1}, radius, angle, 16, direction)->Data();
        ASSERT_EQ(std::ssize(mesh.positions), vertices);
        float width = 0;
        for (int i = 0; i < vertices; i += 4) {
            const float step = Math::Distance(mesh.positions[i], mesh.positions[i + 3]);
            width += step;
            EXPECT_NEAR(mesh.uvs[0][i + 3].x - mesh.uvs[0][i].x, step / 4 * 0.5f, 1e-4);
            EXPECT_GE(mesh.positions[i].z * direction, -1e-5);
            EXPECT_LT(mesh.normals[i].z, 0);
        }
        EXPECT_NEAR(width, 4, 0.01);
    }
}

TEST_F(Geometry, ChosenMaterialsAreSplitIntoTheirConnectedParts)
{
    const MeshData hut =
        Row(10, {{0, 1, 2}, {3, 4, 5, /**/ 7, 8, 9, /**/ 6, 0, 1, /**/ 3, 4, 5, /**/ 5, 6, 2}, {2, 1, 9}});
    const auto parts =
        Extract(hut, {"wall", "sign", "roof", "spare"}, 0b1010, ExtractSubMeshFlags::RequireConnectedTriangleGroups);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].SceneObject->Path(), "Hut/Hut_wall_roof_SubMesh");
    EXPECT_THAT(parts[0].Mesh->Data().subMeshes, ElementsAre(ElementsAre(0, 1, 2), ElementsAre(2, 1, 3)));
    EXPECT_EQ(SourceVertices(*parts[1].Mesh), "345562601");
    EXPECT_EQ(parts[2].Mesh->Name(), "Hut_sign_SubMesh_1");
    EXPECT_EQ(parts[2].Mesh->Data().uvs[3].at(0), Vec4(7, 1, 0, 0));
    EXPECT_THAT(parts[2].Mesh->Data().colors, IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre("Material index 3 out of bounds."));
    EXPECT_FALSE(renderer->IsEnabled());

    EXPECT_EQ(Extract(hut, {"wall", "sign"}, 0b11, ExtractSubMeshFlags::None).at(1).Mesh->Data().Triangles().size(),
              15u);
    EXPECT_THAT(Extract(hut, {}, 0, ExtractSubMeshFlags::None), IsEmpty());
    EXPECT_TRUE(log.Has("Missing Materials.") && renderer->IsEnabled());
}

TEST_F(Geometry, ALongStripDoesNotOverflowTheStack)
{
    constexpr int triangles = 100'000;
    std::vector<int> strip;
    for (int i = 0; i < triangles; ++i)
        strip.insert(strip.end(), {i, i + 1, i + 2});
    const auto parts =
        Extract(Row(triangles + 2, {strip, {}}), {"long", "empty"}, 0b11, ExtractSubMeshFlags::Everything);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].Mesh->VertexCount(), triangles + 2);
    EXPECT_EQ(parts[1].Mesh->VertexCount(), 0);
}

TEST_F(Geometry, ASideIsFilledEachWayButOutlinedOnce)
{
    std::array<Vec3, 8> corners;
    EXPECT_THROW(MathUtils::GetBoundsCorners({}, corners, 1), ArgumentError);
    MathUtils::GetBoundsCorners({{0, 0, 0}, {2, 2, 2}}, corners);
    {
        const GLUtils::MatrixScope scope;
        GLUtils::Matrix() = Math::Compose({10, 0, 0}, Math::Identity, Math::One);
        GLUtils::RenderBoxSides(corners, 1 << 0 | 1 << 6, Color::Red);
    }
    GLUtils::RenderWireframeBoxSides(corners, 1 << 0 | 1 << 6, Color::White);
    ASSERT_EQ(DebugLines::Triangles().size(), 12u);
    ASSERT_EQ(DebugLines::Lines().size(), 8u);
    EXPECT_EQ(DebugLines::Triangles()[0].position, Vec3(9, -1, -1));
    EXPECT_EQ(DebugLines::Lines()[0].position, Vec3(-1, -1, -1));
}

} // namespace
} // namespace VantrixOrbiqSDK
