/*
 * Builds meshes from "mesh:" names and turns their editable lists into what is drawn. Bounds and
 * drawn triangles are worked out from the data when first asked for and then kept. Edit() drops
 * both, so a write through an old reference from it, made after either was rebuilt, does not show
 * in them.
 */
#include "platform/render/Mesh.h"

#include "platform/content/Resources.h"
#include "platform/render/ModelAsset.h"

namespace Platform {

namespace {

constexpr std::string_view BUILT_IN_PREFIX = "mesh:";
// The uv channel whose four components fill Vertex::region.
constexpr int REGION_CHANNEL = 3;

/// A unit square that faces -z before it is turned, `distance` from the origin.
void AddSquare(MeshData& data, Quat turn, float distance)
{
    // The number of this square's first corner, so that several squares can share one list: the
    // second square of a cube starts at 4.
    const int first = static_cast<int>(data.positions.size());
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // Doubling, rounding and halving snaps each coordinate to a multiple of 0.5, which removes
        // the small errors of the turn: 0.49999997 becomes 1, then 0.5. It suits only quarter
        // turns and distances in steps of 0.5.
        data.positions.push_back(glm::round(turn * Vec3(uv - 0.5f, -distance) * 2.f) / 2.f);
        data.normals.push_back(glm::round(turn * Math::Back));
        data.uvs[0].emplace_back(uv, 0, 0);
    }
    for (int corner : {0, 1, 2, 0, 2, 3})
        data.subMeshes[0].push_back(first + corner);
}

void AddModel(MeshData& data, const ModelAsset& model)
{
    for (const Piece& piece : model.GetShape().pieces) {
        // Indices go in before the vertices, while the size of `positions` is still this piece's
        // offset. After a piece of 24 vertices, index 0 of the next becomes 24.
        for (uint32_t index : piece.triangles->indices)
            data.subMeshes[0].push_back(static_cast<int>(data.positions.size() + index));
        for (const Vertex& vertex : piece.triangles->vertices) {
            data.positions.push_back(vertex.position);
            data.normals.push_back(vertex.Normal());
            data.colors.push_back(vertex.color.ToColor());
        }
    }
}

Handle<Mesh> LoadBuiltIn(std::string_view path)
{
    if (!path.starts_with(BUILT_IN_PREFIX))
        return {};
    path.remove_prefix(BUILT_IN_PREFIX.size());
    // Starts with one empty sub-mesh because both helpers append to subMeshes[0].
    MeshData data{.subMeshes = {{}}};
    if (path == "quad") {
        AddSquare(data, Math::Identity, 0);
    } else if (path == "cube") {
        // Four turns about y make the sides and two about x the top and bottom. Faces share no
        // vertices, 24 in all, so each keeps its own flat normal.
        for (Vec3 turn : {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(270, 0, 0)})
            AddSquare(data, Math::Euler(turn), 0.5f);
    } else if (const auto model = Resources::Load<ModelAsset>(path)) {
        AddModel(data, *model);
    } else {
        return {};
    }
    return Asset::Create<Mesh>(std::move(data));
}

Vertex VertexAt(const MeshData& data, size_t index)
{
    Vertex vertex{data.positions[index]};
    if (index < data.normals.size())
        vertex.SetNormal(data.normals[index]);
    if (index < data.colors.size()) {
        vertex.color = Rgba::From(data.colors[index]);
        // Red is read a second time as a whole number: 1.0 gives surface 1, and 300 is held at
        // 255.
        vertex.surface = static_cast<uint8_t>(std::clamp(Math::RoundToInt(data.colors[index].r), 0, 255));
    }
    if (index < data.uvs[0].size())
        vertex.uv = data.uvs[0][index];
    for (int i = 0; i < 4 && index < data.uvs[REGION_CHANNEL].size(); ++i)
        vertex.region[i] = static_cast<uint16_t>(Math::Clamp01(data.uvs[REGION_CHANNEL][index][i]) * UINT16_MAX);
    return vertex;
}

} // namespace

std::vector<int> MeshData::Triangles() const
{
    std::vector<int> all;
    for (const std::vector<int>& indices : subMeshes)
        all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

void Mesh::Describe(Type<Mesh>& type)
{
    type.Loader(&LoadBuiltIn);
    type.Copied(&Mesh::_data);
    type.Copied(&Mesh::_isReadable);
}

MeshData& Mesh::Edit()
{
    _bounds.reset();
    _drawn.clear();
    return _data;
}

const Bounds& Mesh::LocalBounds() const
{
    if (!_bounds) {
        // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
        // A mesh without vertices gets a point at the origin.
        Vec3 min = _data.positions.empty() ? Vec3(0) : _data.positions.front();
        Vec3 max = min;
        for (Vec3 position : _data.positions) {
            min = glm::min(min, position);
            max = glm::max(max, position);
        }
        _bounds = Bounds::FromMinMax(min, max);
    }
    return *_bounds;
}

size_t Mesh::ByteSize() const
{
    const auto bytes = [](const auto& list) { return std::span(list).size_bytes(); };
    size_t total = bytes(_data.positions) + bytes(_data.normals) + bytes(_data.tangents) + bytes(_data.colors) +
                   bytes(_data.boneWeights);
    for (const auto& channel : _data.uvs)
        total += bytes(channel);
    for (const auto& indices : _data.subMeshes)
        total += bytes(indices);
    return total;
}

const std::shared_ptr<const TriangleList>& Mesh::Drawn(int subMesh) const
{
    // Gives each sub-mesh an empty slot after an edit. The returned reference points into this
    // list, so copy the pointer to keep the triangles beyond the next Edit().
    _drawn.resize(_data.subMeshes.size());
    std::shared_ptr<const TriangleList>& drawn = _drawn.at(subMesh);
    if (drawn)
        return drawn;

    TriangleList triangles;
    for (size_t i = 0; i < _data.positions.size(); ++i)
        triangles.vertices.push_back(VertexAt(_data, i));
    const std::span<const int> indices = _data.subMeshes[subMesh];
    // One or two indices left over at the end are ignored: of seven, only the first six are used.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corners = indices.subspan(i, 3);
        if (std::ranges::all_of(corners, [this](int index) { return index >= 0 && index < VertexCount(); }))
            triangles.indices.insert(triangles.indices.end(), corners.begin(), corners.end());
    }
    return drawn = std::make_shared<TriangleList>(std::move(triangles));
}

} // namespace Platform
