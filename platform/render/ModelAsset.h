#pragma once

#include "platform/content/ContentNode.h"
#include "platform/render/Drawable.h"

namespace Platform {

/// A file of `models/`: coloured solids, merged into a few lists of triangles for each moving part.
/// docs/models.md describes the form.
class ModelAsset : public Asset {
public:
    struct Part {
        std::string name;
        /// Always an earlier part; -1 for part 0, "root", which is the whole model.
        int parent = -1;
        /// In the model's space, like the solids.
        Vec3 pivot;
    };

    struct TintSlot {
        std::string name;
        std::vector<Color> choices;
    };

    struct Shape {
        std::vector<Part> parts{{"root"}};
        std::vector<Piece> pieces;
        std::vector<TintSlot> tints;
        float blobRadius = 0;
        bool blobOnGround = false;
        /// Degrees: how far the portrait's viewer stands to the side of the nose, and above it.
        Vec2 portraitAngles{55, 20};
        ContentNode clips;
    };

    static void Describe(Type<ModelAsset>& type);

    const Shape& GetShape() const { return _shape; }
    const std::vector<Part>& Parts() const { return _shape.parts; }
    /// -1 when there is none.
    int FindPart(std::string_view name) const;
    /// The file's `clips`, over those of the model that it is `like`. They are the animators' to read.
    const ContentNode& Clips() const { return _shape.clips; }

    /// At rest.
    const Bounds& LocalBounds() const { return _bounds; }
    int TriangleCount() const;

    /// A picture of it on a clear ground, painted when first looked at. It needs no graphics device.
    Handle<Texture> Portrait();
    /// Paints it over what the texture holds, as large as fits.
    void PaintPortrait(Texture& target) const;

    size_t ByteSize() const override;

private:
    void Read(const ContentNode& file);

    Shape _shape;
    Bounds _bounds;
    Handle<Texture> _portrait;
};

} // namespace Platform
