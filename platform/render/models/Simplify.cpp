/*
 * Joins corners that look alike, lets meshoptimizer fold edges away, and rebuilds what is left as
 * flat faces. The joining must come first, because the folding knows triangles as neighbours by
 * their shared indices.
 */
#include "platform/render/models/Simplify.h"

#include <meshoptimizer.h>

namespace Platform {

namespace {

/// What two corners must share to be joined: all but the normal, which is made again for each face.
struct Look {
    Vec3 position;
    Rgba color;
    uint8_t tint;
    uint8_t glow;
    uint8_t surface;
    // Corners are compared byte by byte, so the gap before `uv` is a real field with a fixed
    // value.
    uint8_t padding = 0;
    Vec2 uv;
};

} // namespace

TriangleList Simplified(const TriangleList& triangles, float error)
{
    std::vector<Look> looks;
    looks.reserve(triangles.vertices.size());
    for (const Vertex& vertex : triangles.vertices)
        looks.push_back({vertex.position, vertex.color, vertex.tint, vertex.glow, vertex.surface, 0, vertex.uv});

    std::vector<unsigned int> remap(looks.size());
    const size_t joined = meshopt_generateVertexRemap(remap.data(), triangles.indices.data(), triangles.indices.size(),
                                                      looks.data(), looks.size(), sizeof(Look));
    std::vector<Vertex> corners(joined);
    // Joined corners keep one of their old normals, which later serves just to tell a face's outer
    // side.
    meshopt_remapVertexBuffer(corners.data(), triangles.vertices.data(), triangles.vertices.size(), sizeof(Vertex),
                              remap.data());
    std::vector<unsigned int> indices(triangles.indices.size());
    meshopt_remapIndexBuffer(indices.data(), triangles.indices.data(), indices.size(), remap.data());

    std::vector<unsigned int> kept(indices.size());
    // The target count is 0, so `error` and the locked borders decide where folding stops. Corners
    // of different colours were not joined, which makes the edges between colours count as
    // borders.
    kept.resize(meshopt_simplify(kept.data(), indices.data(), indices.size(), &corners[0].position.x, corners.size(),
                                 sizeof(Vertex), 0, error, meshopt_SimplifyLockBorder, nullptr));

    TriangleList simplified;
    simplified.vertices.reserve(kept.size());
    for (size_t i = 0; i + 2 < kept.size(); i += 3) {
        const Vertex& a = corners[kept[i]];
        const Vertex& b = corners[kept[i + 1]];
        const Vertex& c = corners[kept[i + 2]];
        Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle without area has no direction to take a normal from.
        if (glm::length(normal) == 0)
            continue;
        // The winding's side depends on the handedness, the corners' old normals do not.
        if (glm::dot(normal, a.Normal() + b.Normal() + c.Normal()) < 0)
            normal = -normal;
        // Each face gets three vertices of its own, since neighbours need different normals.
        for (const Vertex* corner : {&a, &b, &c}) {
            // The index is taken before the vertex is added, so it is the new vertex's place.
            simplified.indices.push_back(static_cast<uint32_t>(simplified.vertices.size()));
            simplified.vertices.emplace_back(*corner).SetNormal(normal);
        }
    }
    return simplified;
}

} // namespace Platform
