#pragma once

#include "campaign/client/Flags.h"
#include "campaign/client/Prelude.h"
#include "platform/render/MeshRenderer.h"

namespace VantrixOrbiqSDK {

enum class ExtractSubMeshFlags { None = 0, RequireConnectedTriangleGroups = 1, Everything = 1 };

/// Splits the mesh on its object into child objects, so that single faces of a model can carry an ad.
class OrbiqSubMeshExtractor : public Component {
public:
    struct ExtractSubMeshResult {
        Handle<Platform::Mesh> Mesh;
        Handle<Platform::SceneObject> SceneObject;
    };

    /// A mesh's vertices, attribute by attribute. One that the mesh lacks is an empty list.
    struct VertexData {
        void ReadFromMesh(Handle<Mesh> mesh);
        void WriteToMesh(Handle<Mesh> mesh) const;
        /// Appends one vertex, with those attributes that the source has for it.
        void Add(const VertexData& source, int sourceIndex);

        std::vector<Vec3> Vertices;
        std::array<std::vector<Vec2>, MeshData::UV_CHANNELS> UVs;
        std::vector<Vec3> Normals;
        std::vector<Vec4> Tangents;
        std::vector<Color> Colors;
        std::vector<BoneWeight> BoneWeights;
    };

    static void Describe(Type<OrbiqSubMeshExtractor>& type);

    /// Appends a result for each new object, and switches the object's own renderer off. The caller owns the meshes.
    void ExtractSubMeshes(std::vector<ExtractSubMeshResult>& outResults);

    /// With `RequireConnectedTriangleGroups`, each connected part of a chosen material gets an object of its own.
    ExtractSubMeshFlags Flags = ExtractSubMeshFlags::RequireConnectedTriangleGroups;
    /// Bit i chooses material i. Those not chosen share one object.
    int MaterialFlags = 0;

private:
    bool CanExtract();
    ExtractSubMeshResult ExtractCombined(const VertexData& source, const std::vector<int>& materialIndices) const;
    void ExtractConnectedParts(const VertexData& source, int materialIndex,
                               std::vector<ExtractSubMeshResult>& outResults) const;
    ExtractSubMeshResult CreateChild(const std::string& name, const VertexData& source,
                                     std::vector<std::vector<int>> subMeshes,
                                     std::vector<Handle<Material>> materials) const;

    Handle<MeshRenderer> _meshRenderer;
};

} // namespace VantrixOrbiqSDK
