#pragma once

#include "platform/render/TriangleList.h"
#include "platform/scene/Asset.h"

namespace Platform {

struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};

    bool operator==(const BoneWeight&) const = default;
};

/// Each attribute list is empty or has an entry for each position.
struct MeshData {
    static constexpr int UV_CHANNELS = 8;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Color> colors;
    std::vector<BoneWeight> boneWeights;
    std::array<std::vector<Vec4>, UV_CHANNELS> uvs;
    /// One list of indices for each material, three to a triangle, clockwise from the front.
    std::vector<std::vector<int>> subMeshes;

    /// The indices of all sub-meshes together.
    std::vector<int> Triangles() const;
};

/// Triangles that code can build and read. Content names "mesh:quad" (one unit square, facing -z), "mesh:cube", or
/// "mesh:models/..." for a model's solids at rest.
class Mesh : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    Mesh() = default;
    explicit Mesh(MeshData data) : _data(std::move(data)) {}

    const MeshData& Data() const { return _data; }
    /// For writing. Ask again after anything else has used the mesh.
    MeshData& Edit();

    int VertexCount() const { return static_cast<int>(_data.positions.size()); }
    int SubMeshCount() const { return static_cast<int>(_data.subMeshes.size()); }
    const Bounds& LocalBounds() const;

    /// Whether its maker allows code to read it. The platform does not enforce this.
    bool IsReadable() const { return _isReadable; }
    void SetReadable(bool readable) { _isReadable = readable; }

    size_t ByteSize() const override;

    /// A sub-mesh as it is drawn, without the triangles that name a missing vertex.
    const std::shared_ptr<const TriangleList>& Drawn(int subMesh) const;

private:
    MeshData _data;
    bool _isReadable = true;
    mutable std::optional<Bounds> _bounds;
    mutable std::vector<std::shared_ptr<const TriangleList>> _drawn;
};

} // namespace Platform
