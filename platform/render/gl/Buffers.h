#pragma once

#include "platform/render/TriangleList.h"
#include "platform/render/gl/Gl.h"

#include <span>

namespace Platform::Gl {

/// What differs between the copies of one draw call.
struct Instance {
    /// The first three rows of the world matrix.
    glm::mat3x4 world{1};
    Tints tints{};
    Rgba baseColor{255, 255, 255, 255};
    Rgba emission{};

    void SetWorld(const Mat4& matrix) { world = glm::mat3x4(glm::transpose(matrix)); }
};

/// Triangles on the graphics device.
class Buffers {
public:
    Buffers();
    ~Buffers();
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;

    /// The list's own buffers, uploaded on first use.
    static Buffers& Of(const TriangleList& triangles);

    /// False once the context that made them has gone.
    bool IsValid() const { return _context == ContextNumber(); }

    /// A stretch of the uploaded vertices.
    struct VertexRun {
        size_t first = 0;
        size_t count = 0;
    };

    void SetVertices(std::span<const Vertex> vertices);
    /// Uploads `added` after the first `kept` vertices, which stay as they are on the device.
    void AppendVertices(std::span<const Vertex> added, size_t kept);
    /// Moves the runs, in order and without reading them back, to the front of a buffer that holds only them.
    void KeepVertices(std::span<const VertexRun> runs);
    void SetIndices(std::span<const uint32_t> indices);

    void Draw(std::span<const Instance> instances, GLenum primitive = GL_TRIANGLES);

private:
    /// A new vertex buffer of `capacity` vertices that starts with the runs of the old one.
    void Reallocate(size_t capacity, std::span<const VertexRun> runs);

    int _context = ContextNumber();
    GLuint _array = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    GLuint _instances = 0;
    size_t _vertexCapacity = 0;
    int _indexCount = 0;
};

} // namespace Platform::Gl
