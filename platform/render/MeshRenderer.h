#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"

namespace Platform {

/// Holds a mesh and draws each of its sub-meshes with the material of the same index, or lit when there is none.
class MeshRenderer : public Drawable {
public:
    static void Describe(Type<MeshRenderer>& type);

    Handle<Mesh> GetMesh() const { return _mesh; }
    void SetMesh(Handle<Mesh> mesh) { _mesh = mesh; }

    Bounds LocalBounds() const override;
    void ListPieces(std::vector<Piece>& pieces) const override;

private:
    Handle<Mesh> _mesh;
};

} // namespace Platform
