/*
 * Lays out a grid of vertices centred on the requested size, then joins them into two triangles
 * for each cell.
 */
#include "engine/ui/space/FlatMeshCreator.h"

namespace BrellowEngine {

void FlatMeshCreator::MeshParameters::Describe(Type<MeshParameters>& type)
{
    type.Field("_meshSize", &MeshParameters::_meshSize);
    type.Field("_quadSize", &MeshParameters::_quadSize);
    type.Field("_textureSize", &MeshParameters::_textureSize);
    type.Field("_xAxis", &MeshParameters::_xAxis);
    type.Field("_yAxis", &MeshParameters::_yAxis);
}

Handle<Mesh> FlatMeshCreator::CreateMesh(const MeshParameters& meshParams, Vec2i& resOut)
{
    const auto& [size, quad, texture, xAxis, yAxis] = meshParams;
    // Rounded up to whole cells: a size of 5 with quads of 2 gives 3 cells, with columns at -2.5,
    // -0.5, 1.5 and 3.5.
    resOut = {Math::CeilToInt(size.x / quad.x), Math::CeilToInt(size.y / quad.y)};

    MeshData data;
    for (int row = 0; row <= resOut.y; ++row) {
        for (int column = 0; column <= resOut.x; ++column) {
            const Vec2 fromCentre = Vec2(column, row) * quad - size / 2.f;
            data.positions.push_back(fromCentre.x * xAxis - fromCentre.y * yAxis);
            // Rows run downwards but v runs upwards, so the bottom row gets v = 0.
            data.uvs[0].emplace_back(Vec2(column, resOut.y - row) * quad / texture, 0, 0);
        }
    }
    data.normals.assign(data.positions.size(), glm::cross(yAxis, xAxis));
    data.colors.assign(data.positions.size(), Color::White);

    std::vector<int>& triangles = data.subMeshes.emplace_back();
    // A row has one vertex more than it has cells. With 3 cells the stride is 4, and the first
    // cell of row 1 uses vertices 4, 5, 8 and 9.
    const int stride = resOut.x + 1;
    for (int row = 0; row < resOut.y; ++row) {
        for (int column = 0; column < resOut.x; ++column) {
            const int top = row * stride + column;
            const int bottom = top + stride;
            triangles.insert(triangles.end(), {top, top + 1, bottom, top + 1, bottom + 1, bottom});
        }
    }
    return Asset::Create<Mesh>(std::move(data));
}

} // namespace BrellowEngine
