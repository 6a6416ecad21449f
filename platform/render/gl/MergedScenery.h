#pragma once

#include "platform/render/gl/Buffers.h"

#include <unordered_map>

namespace Platform::Gl {

/// Everything solid that stands still, in world space in one buffer. Pieces are still culled one by one: a frame lists
/// those that it shows, and their indices are joined for a single draw call. Vertices are kept here only until they are
/// uploaded: the device holds the one copy of them.
class MergedScenery {
public:
    /// Bakes the tints and the colour in. Adding to an id again extends its piece, if nothing was added in between.
    void Add(uint64_t id, const TriangleList& triangles, const Mat4& world, const Tints& tints, Color baseColor);
    void Remove(uint64_t id);

    /// Unknown ids are skipped.
    void Draw(const std::vector<uint64_t>& ids);

private:
    struct Piece {
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    size_t VertexCount() const { return _uploadedVertices + _added.vertices.size(); }
    void Upload();
    void Compact();

    /// Vertices not uploaded yet.
    TriangleList _added;
    /// Of all the vertices, uploaded or not.
    std::vector<uint32_t> _indices;
    std::unordered_map<uint64_t, Piece> _pieces;
    size_t _unusedVertices = 0;
    size_t _uploadedVertices = 0;
    std::vector<uint64_t> _shownIds;
    std::vector<uint32_t> _shownIndices;
    bool _changed = false;
    Buffers _buffers;
};

} // namespace Platform::Gl
