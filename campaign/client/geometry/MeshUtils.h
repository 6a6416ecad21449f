#pragma once

#include "campaign/client/Flags.h"
#include "campaign/client/Prelude.h"
#include "platform/render/Mesh.h"

namespace VantrixOrbiqSDK {

/// Side n of a box is the flag 1 << n.
enum class CubeSideFlags { None = 0, Front = 1, Back = 2, Left = 4, Right = 8, Top = 16, Bottom = 32, Everything = 63 };

/// The caller owns the meshes made here.
namespace MeshUtils {

inline constexpr int CubeSideCount = 6;

// By side.
inline constexpr std::array<Vec3, CubeSideCount> CubeNormals{Math::Back,  Math::Forward, Math::Left,
                                                             Math::Right, Math::Up,      Math::Down};
inline constexpr std::array CubeNormalCoordinateIndices{2, 2, 0, 0, 1, 1};
/// Four for each side, clockwise from outside, in the numbering of `MathUtils::GetBoundsCorners`.
inline constexpr std::array CubeFaces{0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 1, 0, 3, 2, 5, 4, 1, 6, 5, 2, 7, 0, 3, 4};

constexpr int GetOppositeCubeNormalIndex(int side)
{
    return side ^ 1;
}

/// Throws for a missing mesh, or one that code may not read.
const MeshData& RequireReadable(Handle<Mesh> mesh);

/// Without colours and bone weights, and with all triangles in one sub-mesh.
Handle<Mesh> CloneMesh(Handle<Mesh> mesh);
/// In the plane z = 0, facing -z.
Handle<Mesh> CreateQuadMesh(Vec2 extents, Vec2 uvMin, Vec2 uvMax);
Handle<Mesh> CreateCubeSidesMesh(CubeSideFlags sideFlags, float extents, Vec2 uvMin, Vec2 uvMax);

/// A quad whose two ends curl by up to 90 degrees: towards +z, or towards -z for a negative direction. `radius` is the
/// share of the width that each end takes at 90 degrees, up to 0.5, and `smoothness` its number of segments.
Handle<Mesh> CreateBentMesh(Vec2 extents, Vec4 uvRegion, float radius, float angle, int smoothness,
                            float bendDirection);

/// Which sides of its bounding box the mesh lines. Bit n is set for a triangle in the half of the box next to side n
/// that faces out through it, and bit 6 + n for one there that faces into the box.
int ApproximateCubeSideFlags(Handle<Mesh> mesh, float maxAngleDifference);

/// Sets the first channels; an empty list clears its channel.
void SetMeshUVs(Handle<Mesh> mesh, std::span<const std::vector<Vec2>> uvs);

} // namespace MeshUtils

} // namespace VantrixOrbiqSDK
