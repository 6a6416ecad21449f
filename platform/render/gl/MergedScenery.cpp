/*
 * Bakes triangles that stand still into shared vertices and joins the indices of the pieces to
 * show. Add queues vertices and Remove only counts them as unused; the buffer is left alone until
 * Draw, which uploads, compacts if needed, rebuilds the shown indices when they are out of date,
 * and draws once. Upload has to run before Compact, which takes it that no vertex is still queued.
 */
#include "platform/render/gl/MergedScenery.h"

namespace Platform::Gl {

void MergedScenery::Add(uint64_t id, const TriangleList& triangles, const Mat4& world, const Tints& tints,
                        Color baseColor)
{
    Piece& piece =
        _pieces.try_emplace(id, Piece{.firstVertex = VertexCount(), .firstIndex = _indices.size()}).first->second;
    const size_t firstAdded = _added.vertices.size();
    _added.Append(triangles, world);
    for (Vertex& vertex : std::span(_added.vertices).subspan(firstAdded)) {
        vertex.color = Rgba::From(vertex.Tinted(tints) * baseColor);
        vertex.tint = 0;
    }
    // The queue's indices count from its own start, so they are moved past what is uploaded: with
    // 500 uploaded, index 3 becomes 503. The queued vertices must stay for Upload, so only the
    // indices are cleared.
    for (uint32_t index : _added.indices)
        _indices.push_back(static_cast<uint32_t>(index + _uploadedVertices));
    _added.indices.clear();
    piece.vertexCount = VertexCount() - piece.firstVertex;
    piece.indexCount = _indices.size() - piece.firstIndex;
    _changed = true;
}

void MergedScenery::Remove(uint64_t id)
{
    if (const auto removed = _pieces.extract(id)) {
        _unusedVertices += removed.mapped().vertexCount;
        _changed = true;
    }
}

void MergedScenery::Upload()
{
    if (_added.vertices.empty())
        return;
    _buffers.AppendVertices(_added.vertices, _uploadedVertices);
    _uploadedVertices += _added.vertices.size();
    _added = {};
}

void MergedScenery::Compact()
{
    std::vector<Buffers::VertexRun> runs;
    std::vector<uint32_t> keptIndices;
    size_t keptVertices = 0;
    for (auto& [id, piece] : _pieces) {
        runs.push_back({.first = piece.firstVertex, .count = piece.vertexCount});
        const auto indices = std::span(_indices).subspan(piece.firstIndex, piece.indexCount);
        piece.firstIndex = keptIndices.size();
        // For a piece that moves from vertex 100 to vertex 40, index 103 becomes 43. This needs
        // the old first vertex, which is therefore replaced only after the loop.
        for (uint32_t index : indices)
            keptIndices.push_back(static_cast<uint32_t>(index - piece.firstVertex + keptVertices));
        piece.firstVertex = keptVertices;
        keptVertices += piece.vertexCount;
    }
    _buffers.KeepVertices(runs);
    _indices = std::move(keptIndices);
    _uploadedVertices = keptVertices;
    _unusedVertices = 0;
    _changed = true;
}

void MergedScenery::Draw(const std::vector<uint64_t>& ids)
{
    Upload();
    // With 1000 uploaded, 501 unused ones lead to compaction and 500 do not.
    if (_unusedVertices > _uploadedVertices / 2)
        Compact();

    if (std::exchange(_changed, false) || ids != _shownIds) {
        _shownIds = ids;
        _shownIndices.clear();
        for (uint64_t id : ids) {
            if (const auto found = _pieces.find(id); found != _pieces.end()) {
                const auto indices = std::span(_indices).subspan(found->second.firstIndex, found->second.indexCount);
                _shownIndices.insert(_shownIndices.end(), indices.begin(), indices.end());
            }
        }
        _buffers.SetIndices(_shownIndices);
    }
    const Instance inPlace;
    _buffers.Draw({&inPlace, 1});
}

} // namespace Platform::Gl
