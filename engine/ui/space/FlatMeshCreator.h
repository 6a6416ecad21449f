#pragma once

#include "engine/core/Prelude.h"
#include "platform/render/Mesh.h"

namespace BrellowEngine {

/// Builds a flat grid of whole cells from its top left corner, so it may overhang on the right and at the bottom.
class FlatMeshCreator {
public:
    struct MeshParameters {
        static void Describe(Type<MeshParameters>& type);

        Vec2 _meshSize{1, 1};
        Vec2 _quadSize{1, 1};
        /// What one repeat of the texture covers.
        Vec2 _textureSize{1, 1};
        Vec3 _xAxis = Math::Right;
        Vec3 _yAxis = Math::Up;
    };

    /// `resOut` is the number of cells each way.
    static Handle<Mesh> CreateMesh(const MeshParameters& meshParams, Vec2i& resOut);
};

} // namespace BrellowEngine
