/*
 * Holds vertices, indices and per-copy data in OpenGL buffers and draws many copies with one call.
 * The constructor records the attribute layouts in a vertex array, which Draw only has to bind
 * again. Of ties a set of buffers to a triangle list and makes a new one when the context has
 * changed. Vertices can also be added or compacted on the device: KeepVertices, and AppendVertices
 * when it runs out of room, go through Reallocate, which swaps the buffer and points the array at
 * the new one.
 */
#include "platform/render/gl/Buffers.h"

namespace Platform::Gl {

namespace {

struct Attribute {
    int size;
    GLenum type;
    // When normalised, an unsigned byte of 255 reaches the shader as 1. Otherwise it arrives as
    // 255, which is how one entry passes on tint, glow, surface and padding together.
    bool normalised;
    size_t offset;
};

// In the order of the vertex shader's locations.
constexpr Attribute PER_VERTEX[] = {
    {3, GL_FLOAT, false, offsetof(Vertex, position)},     {4, GL_BYTE, true, offsetof(Vertex, normal)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)}, {4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, tint)},
    {2, GL_FLOAT, false, offsetof(Vertex, uv)},           {4, GL_UNSIGNED_SHORT, true, offsetof(Vertex, region)},
};
// Continues at location 6, after the six vertex attributes, and ends at 14. The world matrix takes
// one location for each row.
constexpr Attribute PER_INSTANCE[] = {
    {4, GL_FLOAT, false, offsetof(Instance, world)},
    {4, GL_FLOAT, false, offsetof(Instance, world) + sizeof(Vec4)},
    {4, GL_FLOAT, false, offsetof(Instance, world) + 2 * sizeof(Vec4)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(Instance, tints)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(Instance, tints) + sizeof(Rgba)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(Instance, tints) + 2 * sizeof(Rgba)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(Instance, tints) + 3 * sizeof(Rgba)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(Instance, baseColor)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(Instance, emission)},
};

/// Points the bound vertex array's attributes at the buffer.
void PointAttributes(GLuint buffer, std::span<const Attribute> attributes, GLuint location, int stride, GLuint divisor)
{
    // glVertexAttribPointer records whichever buffer is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.size, attribute.type, attribute.normalised, stride,
                              reinterpret_cast<const void*>(attribute.offset));
        glVertexAttribDivisor(location++, divisor);
    }
}

GLuint MakeBuffer(std::span<const Attribute> attributes, GLuint location, int stride, GLuint divisor)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    PointAttributes(buffer, attributes, location, stride, divisor);
    return buffer;
}

} // namespace

Buffers::Buffers()
{
    glGenVertexArrays(1, &_array);
    glBindVertexArray(_array);
    _vertices = MakeBuffer(PER_VERTEX, 0, sizeof(Vertex), 0);
    _instances = MakeBuffer(PER_INSTANCE, std::size(PER_VERTEX), sizeof(Instance), 1);
    glGenBuffers(1, &_indices);
    // The vertex array remembers this binding, so SetIndices and Draw need only bind the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
}

Buffers::~Buffers()
{
    // In a newer context the same numbers may name other objects, so nothing is deleted.
    if (!IsValid())
        return;
    const GLuint buffers[] = {_vertices, _indices, _instances};
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &_array);
}

Buffers& Buffers::Of(const TriangleList& triangles)
{
    if (!triangles.buffers || !triangles.buffers->IsValid()) {
        triangles.buffers = std::make_shared<Buffers>();
        triangles.buffers->SetVertices(triangles.vertices);
        triangles.buffers->SetIndices(triangles.indices);
    }
    return *triangles.buffers;
}

void Buffers::SetVertices(std::span<const Vertex> vertices)
{
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
    _vertexCapacity = vertices.size();
}

void Buffers::AppendVertices(std::span<const Vertex> added, size_t kept)
{
    if (kept + added.size() > _vertexCapacity) {
        // A buffer that has grown once will grow again.
        const VertexRun all{.count = kept};
        // With 100 kept, 10 added and room for 100, the new capacity is 110 + 50 = 160, so the
        // next 50 need no copy.
        Reallocate(kept + added.size() + kept / 2, {&all, 1});
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    if (!added.empty())
        glBufferSubData(GL_ARRAY_BUFFER, kept * sizeof(Vertex), added.size_bytes(), added.data());
}

void Buffers::KeepVertices(std::span<const VertexRun> runs)
{
    size_t kept = 0;
    for (const VertexRun& run : runs)
        kept += run.count;
    Reallocate(kept, runs);
}

void Buffers::Reallocate(size_t capacity, std::span<const VertexRun> runs)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(Vertex)), nullptr, GL_STATIC_DRAW);
    glBindBuffer(GL_COPY_READ_BUFFER, _vertices);
    // Where the next run lands: a run of 10 from 0 and a run of 5 from 20 go to 0 and 10.
    size_t at = 0;
    for (const VertexRun& run : runs) {
        if (run.count > 0)
            glCopyBufferSubData(
                GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(run.first * sizeof(Vertex)),
                static_cast<GLintptr>(at * sizeof(Vertex)), static_cast<GLsizeiptr>(run.count * sizeof(Vertex)));
        at += run.count;
    }
    glDeleteBuffers(1, &_vertices);
    _vertices = buffer;
    _vertexCapacity = capacity;
    // The array's attributes refer to the old buffer until they are pointed at the new one. The
    // instance attributes have their own buffer and stay as they are.
    glBindVertexArray(_array);
    PointAttributes(_vertices, PER_VERTEX, 0, sizeof(Vertex), 0);
}

void Buffers::SetIndices(std::span<const uint32_t> indices)
{
    glBindVertexArray(_array);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
    _indexCount = static_cast<int>(indices.size());
}

void Buffers::Draw(std::span<const Instance> instances, GLenum primitive)
{
    if (_indexCount == 0 || instances.empty())
        return;
    const auto count = static_cast<int>(instances.size());
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Fresh storage for each call lets the device go on reading the data of an earlier draw.
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(primitive, _indexCount, GL_UNSIGNED_INT, nullptr, count);
    // 36 indices and 10 copies count as 120 triangles; other primitives add none.
    CountDraw(primitive == GL_TRIANGLES ? _indexCount / 3 * count : 0);
}

} // namespace Platform::Gl
