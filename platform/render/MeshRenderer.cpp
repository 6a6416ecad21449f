/*
 * Lists one piece for each sub-mesh, using the triangle lists that the mesh keeps, and nothing
 * when no mesh is set.
 */
#include "platform/render/MeshRenderer.h"

namespace Platform {

void MeshRenderer::Describe(Type<MeshRenderer>& type)
{
    type.Base<Drawable>();
    type.Field("mesh", &MeshRenderer::_mesh);
}

Bounds MeshRenderer::LocalBounds() const
{
    return _mesh ? _mesh->LocalBounds() : Bounds();
}

void MeshRenderer::ListPieces(std::vector<Piece>& pieces) const
{
    for (int i = 0; _mesh && i < _mesh->SubMeshCount(); ++i) {
        // Sub-meshes beyond the end of the material list get null; surplus materials go unused.
        const Material* material = i < std::ssize(Materials()) ? Materials()[i].Get() : nullptr;
        pieces.emplace_back(_mesh->Drawn(i)).Dress(material, FindOverrides(i));
    }
}

} // namespace Platform
