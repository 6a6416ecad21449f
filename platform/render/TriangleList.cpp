/*
 * Bakes a transformed copy of one triangle list into the end of another, carrying normals and
 * winding through the matrix as well as positions.
 */
#include "platform/render/TriangleList.h"

namespace Platform {

void TriangleList::Append(const TriangleList& other, const Mat4& matrix)
{
    const bool mirrors = Mirrors(matrix);
    // The cofactors turn normals as the inverse transpose does, and exist for a flattened matrix too.
    const Vec3 x = Vec3(matrix[0]), y = Vec3(matrix[1]), z = Vec3(matrix[2]);
    // SetNormal normalises anyway, so this only keeps the cofactors near 1: a scale of 100 gives
    // 10,000 / 100² = 1. The floor avoids dividing by zero.
    const float size = std::max({glm::length(x), glm::length(y), glm::length(z), 1e-6f});
    const glm::mat3 normalMatrix =
        glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * ((mirrors ? -1 : 1) / (size * size));

    const auto first = static_cast<uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = Math::TransformPoint(matrix, vertex.position);
        vertex.SetNormal(normalMatrix * vertex.Normal());
        vertices.push_back(vertex);
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        // A mirror flips the winding, so 0, 1, 2 after ten vertices becomes 10, 12, 11.
        indices.push_back(first + other.indices[i + (mirrors ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrors ? 1 : 2)]);
    }
}

} // namespace Platform
