#include "platform/render/gl/MergedScenery.h"

namespace Platform::Gl {

void MergedScenery::Add(uint64_t id, const TriangleList& triangles, const Mat4& world, const Tints& tints,
                        Color baseColor)
{
    const size_t firstVertex = _all.vertices.size();
    Piece& piece =
        _pieces.try_emplace(id, Piece{.firstVertex = firstVertex, .firstIndex = _all.indices.size()}).first->second;
    _all.Append(triangles, world);
    for (Vertex& vertex : std::span(_all.vertices).subspan(firstVertex)) {
        vertex.color = Rgba::From(vertex.Tinted(tints) * baseColor);
        vertex.tint = 0;
    }
    piece.vertexCount = _all.vertices.size() - piece.firstVertex;
    piece.indexCount = _all.indices.size() - piece.firstIndex;
    _changed = true;
}

void MergedScenery::Remove(uint64_t id)
{
    if (const auto removed = _pieces.extract(id)) {
        _unusedVertices += removed.mapped().vertexCount;
        _changed = true;
    }
}

void MergedScenery::Compact()
{
    TriangleList kept;
    for (auto& [id, piece] : _pieces) {
        const size_t firstVertex = kept.vertices.size();
        const auto vertices = std::span(_all.vertices).subspan(piece.firstVertex, piece.vertexCount);
        const auto indices = std::span(_all.indices).subspan(piece.firstIndex, piece.indexCount);
        piece.firstIndex = kept.indices.size();
        kept.vertices.insert(kept.vertices.end(), vertices.begin(), vertices.end());
        for (uint32_t index : indices)
            kept.indices.push_back(static_cast<uint32_t>(index - piece.firstVertex + firstVertex));
        piece.firstVertex = firstVertex;
    }
    _all = std::move(kept);
    _unusedVertices = 0;
    _uploadedVertices = 0;
}

void MergedScenery::Draw(const std::vector<uint64_t>& ids)
{
    if (_unusedVertices > _all.vertices.size() / 2)
        Compact();
    if (_uploadedVertices != _all.vertices.size())
        _buffers.SetVertices(_all.vertices, std::exchange(_uploadedVertices, _all.vertices.size()));

    if (std::exchange(_changed, false) || ids != _shownIds) {
        _shownIds = ids;
        _shownIndices.clear();
        for (uint64_t id : ids) {
            if (const auto found = _pieces.find(id); found != _pieces.end()) {
                const auto indices =
                    std::span(_all.indices).subspan(found->second.firstIndex, found->second.indexCount);
                _shownIndices.insert(_shownIndices.end(), indices.begin(), indices.end());
            }
        }
        _buffers.SetIndices(_shownIndices);
    }
    const Instance inPlace;
    _buffers.Draw({&inPlace, 1});
}

} // namespace Platform::Gl
