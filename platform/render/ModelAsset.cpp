/*
 * Reads a model file into its shape, measures it at rest and paints its portrait on demand. Read()
 * fills the shape and the bounds, and the other methods work from those.
 */
#include "platform/render/ModelAsset.h"

#include "platform/render/models/ModelReader.h"
#include "platform/render/models/Portrait.h"

namespace Platform {

namespace {

constexpr int PORTRAIT_SIZE = 256;

}

void ModelAsset::Describe(Type<ModelAsset>& type)
{
    type.Reader([](ModelAsset& model, const ContentNode& file) { model.Read(file); });
    type.Copied(&ModelAsset::_shape);
    type.Copied(&ModelAsset::_bounds);
}

void ModelAsset::Read(const ContentNode& file)
{
    _shape = ReadModel(file);
    // Reversed infinities let the first vertex set both corners. With no pieces they would stay
    // reversed, hence the separate case below.
    Vec3 min(Math::Infinity), max(-Math::Infinity);
    for (const Piece& piece : _shape.pieces) {
        for (const Vertex& vertex : piece.triangles->vertices) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
    }
    _bounds = _shape.pieces.empty() ? Bounds() : Bounds::FromMinMax(min, max);
}

int ModelAsset::FindPart(std::string_view name) const
{
    const auto found = std::ranges::find(Parts(), name, &Part::name);
    return found == Parts().end() ? -1 : static_cast<int>(found - Parts().begin());
}

int ModelAsset::TriangleCount() const
{
    int count = 0;
    for (const Piece& piece : _shape.pieces)
        count += piece.triangles->TriangleCount();
    return count;
}

Handle<Texture> ModelAsset::Portrait()
{
    if (!_portrait) {
        _portrait = Create<Texture>(PORTRAIT_SIZE, PORTRAIT_SIZE);
        _portrait->SetName(Name());
        _portrait->SetHasMipmaps(true);
        // Painting may come after the model is gone, so the callback holds a handle and tests it
        // instead of keeping a bare `this`.
        _portrait->PaintLater([model = Handle(this)](Texture& target) {
            if (model)
                model->PaintPortrait(target);
        });
    }
    return _portrait;
}

void ModelAsset::PaintPortrait(Texture& target) const
{
    // The qualifier is needed because this method hides the free function of the same name.
    Platform::PaintPortrait(_shape, target);
}

size_t ModelAsset::ByteSize() const
{
    size_t bytes = 0;
    for (const Piece& piece : _shape.pieces)
        bytes += piece.triangles->MemorySize() + (piece.far ? piece.far->MemorySize() : 0);
    return bytes;
}

} // namespace Platform
