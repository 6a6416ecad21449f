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

    /// Uploads the vertices from `firstNew` on; the earlier ones are unchanged since the last call.
    void SetVertices(std::span<const Vertex> vertices, size_t firstNew = 0);
    void SetIndices(std::span<const uint32_t> indices);

    void Draw(std::span<const Instance> instances, GLenum primitive = GL_TRIANGLES);

private:
    int _context = ContextNumber();
    GLuint _array = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    GLuint _instances = 0;
    size_t _vertexCapacity = 0;
    int _indexCount = 0;
};

} // namespace Platform::Gl
