/*
 * Builds quad, cube and bent meshes, copies meshes, replaces UVs and works out which sides of its
 * bounding box a mesh lines. The builders collect quads in a QuadList, which keeps positions,
 * normals, UVs and indices in step, and turn it into a mesh at the end. Building and testing both
 * read corners through CubeFaces, in the order that MathUtils::GetBoundsCorners writes them, so
 * neither order can change alone.
 */
#include "campaign/client/geometry/MeshUtils.h"

#include "campaign/client/Arguments.h"
#include "campaign/client/geometry/MathUtils.h"

namespace VantrixOrbiqSDK::MeshUtils {
namespace {

using Corners = std::array<Vec3, MathUtils::BoxCornerCount>;

Corners CornersOf(const Bounds& bounds)
{
    Corners corners;
    MathUtils::GetBoundsCorners(bounds, corners);
    return corners;
}

/// The four corners of one side of the cube from -1 to 1.
std::array<Vec3, 4> CubeVertices(int side)
{
    // The 2 is the full size of the box, which puts the corners at -1 and 1. Callers can then
    // multiply them by half sizes.
    const Corners cube = CornersOf({Math::Zero, Vec3(2)});
    std::array<Vec3, 4> vertices;
    for (int i = 0; i < 4; ++i)
        vertices[i] = cube[CubeFaces[4 * side + i]];
    return vertices;
}

/// Builds a mesh of quads that share no vertices.
class QuadList {
public:
    /// The corners run bottom left, top left, top right, bottom right.
    void Add(const std::array<Vec3, 4>& corners, Vec3 normal, Vec2 uvMin, Vec2 uvMax)
    {
        // The indices go in before the positions, while the position count is still the number of
        // this quad's first vertex. The second quad thus gets 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            _data.subMeshes[0].push_back(static_cast<int>(_data.positions.size()) + corner);
        _data.positions.insert(_data.positions.end(), corners.begin(), corners.end());
        _data.normals.insert(_data.normals.end(), 4, normal);
        for (const Vec2& uv : {uvMin, Vec2(uvMin.x, uvMax.y), uvMax, Vec2(uvMax.x, uvMin.y)})
            _data.uvs[0].emplace_back(uv, 0, 0);
    }

    /// From the bottom left to the top right.
    void AddUpright(Vec3 a, Vec3 b, Vec2 uvMin, Vec2 uvMax)
    {
        // The way from a to b, turned a quarter in the xz plane. A quad that runs along +x gets a
        // normal along -z, the same as Math::Back, which also stands in when a and b have no
        // horizontal distance and the division would give NaN.
        const Vec3 across(b.z - a.z, 0, a.x - b.x);
        const float length = Math::Length(across);
        Add({a, {a.x, b.y, a.z}, b, {b.x, a.y, b.z}}, length > 0 ? across / length : Math::Back, uvMin, uvMax);
    }

    // Moves the data out, so it has to be the last call on the list.
    Handle<Mesh> ToMesh() { return Asset::Create<Mesh>(std::move(_data)); }

private:
    // One empty sub-mesh from the start, as Add writes to index 0 without checking.
    MeshData _data{.subMeshes = {{}}};
};

/// The curl at one end of a bent quad. At 270 degrees it meets the flat part.
struct Bend {
    static constexpr float JoinDegrees = 270;

    float radius;
    float sweepDegrees;
    float halfHeight;
    int segments;

    void AddTo(QuadList& quads, float offset, float startDegrees, Vec2 uvMin, Vec2 uvMax) const
    {
        const auto pointAt = [&](float share, float y) {
            const float radians = (startDegrees + share * sweepDegrees) * Math::DegToRad;
            // At 270 degrees the cosine is 0 and the sine -1, so x is the offset and z is 0, the
            // edge of the flat part. A negative radius turns the curl towards -z.
            return Vec3(radius * std::cos(radians) + offset, y, (std::sin(radians) + 1) * radius);
        };
        for (int i = 0; i < segments; ++i) {
            // The end of one segment and the start of the next come from the same fraction, so no
            // gap opens between them.
            const float from = static_cast<float>(i) / segments, to = static_cast<float>(i + 1) / segments;
            quads.AddUpright(pointAt(from, -halfHeight), pointAt(to, halfHeight),
                             {Math::Lerp(uvMin.x, uvMax.x, from), uvMin.y},
                             {Math::Lerp(uvMin.x, uvMax.x, to), uvMax.y});
        }
    }
};

bool IsZero(float value)
{
    // Lets through only zero and the very smallest denormals. A radius of 0.5 at 90 degrees leaves
    // a flat width of exactly 0, which passes.
    return std::abs(value) < 8 * std::numeric_limits<float>::denorm_min();
}

int SideFlagsOfTriangle(Vec3 a, Vec3 b, Vec3 c, const Corners& box, Vec3 extents, float maxAngleDifference)
{
    const Vec3 centre = (a + b + c) / 3.f;
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const auto liesNextTo = [&](int side) {
        const int axis = CubeNormalCoordinateIndices[side];
        return std::abs(centre[axis] - box[CubeFaces[4 * side]][axis]) <= extents[axis];
    };

    int flags = 0;
    for (int side = 0; side < CubeSideCount; ++side) {
        // A triangle without area has no normal, and fails this for every side.
        if (!(MathUtils::GetAngleBetweenUnitVectors(normal, CubeNormals[side]) <= maxAngleDifference))
            continue;
        if (liesNextTo(side))
            flags |= 1 << side;
        // The normal points out through this side, so near the opposite side the triangle faces
        // into the box. Both tests can hold: a flat quad at z = 0 facing -z has no depth, lies
        // next to sides 0 and 1 alike, and sets bits 0 and 7, which is 129.
        if (const int opposite = GetOppositeCubeNormalIndex(side); liesNextTo(opposite))
            flags |= 1 << (CubeSideCount + opposite);
    }
    return flags;
}

} // namespace

const MeshData& RequireReadable(Handle<Mesh> mesh)
{
    RequireArgument(mesh, "mesh");
    if (!mesh->IsReadable())
        throw ArgumentError("mesh", "mesh must be readable.");
    return mesh->Data();
}

Handle<Mesh> CloneMesh(Handle<Mesh> mesh)
{
    const MeshData& source = RequireReadable(mesh);
    return Asset::Create<Mesh>(MeshData{.positions = source.positions,
                                        .normals = source.normals,
                                        .tangents = source.tangents,
                                        .uvs = source.uvs,
                                        .subMeshes = {source.Triangles()}});
}

Handle<Mesh> CreateQuadMesh(Vec2 extents, Vec2 uvMin, Vec2 uvMax)
{
    // Side 0 is the near face, and the zero in the factor below flattens it onto z = 0.
    std::array<Vec3, 4> corners = CubeVertices(0);
    for (Vec3& corner : corners)
        corner *= Vec3(extents, 0);
    QuadList quads;
    quads.Add(corners, Math::Back, uvMin, uvMax);
    return quads.ToMesh();
}

Handle<Mesh> CreateCubeSidesMesh(CubeSideFlags sideFlags, float extents, Vec2 uvMin, Vec2 uvMax)
{
    QuadList quads;
    for (int side = 0; side < CubeSideCount; ++side) {
        if (!HasAnyFlag(sideFlags, static_cast<CubeSideFlags>(1 << side)))
            continue;
        std::array<Vec3, 4> corners = CubeVertices(side);
        for (Vec3& corner : corners)
            corner *= extents;
        quads.Add(corners, CubeNormals[side], uvMin, uvMax);
    }
    return quads.ToMesh();
}

Handle<Mesh> CreateBentMesh(Vec2 extents, Vec4 uvRegion, float radius, float angle, int smoothness, float bendDirection)
{
    const float degrees = Math::Clamp(angle, 0, 90);
    const float sign = Math::Sign(bendDirection);
    const float quarterTurnWidth = 2 * Math::Clamp(radius, 0, 0.5f) * extents.x;
    // What the curls take is cut from the flat part, so the width along the surface stays the
    // same. With a half width of 1, a radius of 0.25 and 90 degrees, each curl takes 0.5 and the
    // flat part runs from -0.5 to 0.5; at 45 degrees it runs from -0.75 to 0.75.
    const float flatHalfWidth = extents.x - degrees / 90 * quarterTurnWidth;

    const Vec2 uvMin(uvRegion.x, uvRegion.y), uvMax = uvMin + Vec2(uvRegion.z, uvRegion.w);
    const float uCentre = uvMin.x + uvRegion.z / 2, uFlat = uvRegion.z * (flatHalfWidth / extents.x) / 2;

    QuadList quads;
    if (!IsZero(flatHalfWidth))
        quads.AddUpright({-flatHalfWidth, -extents.y, 0}, {flatHalfWidth, extents.y, 0}, {uCentre - uFlat, uvMin.y},
                         {uCentre + uFlat, uvMax.y});

    // A quarter circle is Pi / 2 times its radius long, so the division makes the arc as long as
    // the width cut away. At least one segment keeps the curl from vanishing at a smoothness of 0.
    const Bend bend{quarterTurnWidth * sign / (Math::Pi / 2), sign * degrees, extents.y, std::max(smoothness, 1)};
    if (!IsZero(bend.radius) && !IsZero(bend.sweepDegrees)) {
        // This curl starts at its free end and finishes at the join, while the other starts at the
        // join. Both therefore run left to right, as the UVs and the normals need.
        bend.AddTo(quads, -flatHalfWidth, Bend::JoinDegrees - bend.sweepDegrees, uvMin, {uCentre - uFlat, uvMax.y});
        bend.AddTo(quads, flatHalfWidth, Bend::JoinDegrees, {uCentre + uFlat, uvMin.y}, uvMax);
    }
    return quads.ToMesh();
}

int ApproximateCubeSideFlags(Handle<Mesh> mesh, float maxAngleDifference)
{
    const std::vector<Vec3>& vertices = RequireReadable(mesh).positions;
    const std::vector<int> triangles = mesh->Data().Triangles();
    // The loop below reads three indices at a time and relies on this to stay inside the list.
    if (triangles.size() % 3 != 0)
        throw ArgumentError("mesh", "mesh's triangles are malformed.");

    const Bounds& bounds = mesh->LocalBounds();
    const Corners box = CornersOf(bounds);
    int flags = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // A triangle with a bad index is logged and left out, and the rest still count.
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= mesh->VertexCount())
            Log::Warning("Triangle ({0},{1},{2}) is out of vertex range ({3} vertices).", a, b, c, vertices.size());
        else
            flags |=
                SideFlagsOfTriangle(vertices[a], vertices[b], vertices[c], box, bounds.Extents(), maxAngleDifference);
    }
    return flags;
}

void SetMeshUVs(Handle<Mesh> mesh, std::span<const std::vector<Vec2>> uvs)
{
    RequireArgument(mesh, "mesh");
    for (size_t channel = 0; channel < uvs.size(); ++channel) {
        // Throws std::out_of_range for more lists than the mesh has channels; the channels before
        // that are replaced by then.
        std::vector<Vec4>& coordinates = mesh->Edit().uvs.at(channel);
        coordinates.clear();
        for (const Vec2& uv : uvs[channel])
            coordinates.emplace_back(uv, 0, 0);
    }
}

} // namespace VantrixOrbiqSDK::MeshUtils
