#pragma once

#include "platform/render/Camera.h"
#include "platform/render/gl/Painter.h"
#include "platform/render/gl/StillLife.h"

namespace Platform::Gl {

/// Something that is drawn for one frame without being in the scene.
struct Extra {
    /// Without its material, which might not live until it is drawn.
    Piece piece;
    Handle<Material> material;
    Mat4 world;
    Tints tints{};
    int layer = 0;
    Handle<Camera> camera;
};

/// Draws what a camera sees of the world. It holds everything that the renderer keeps on the graphics device.
class WorldPass {
public:
    bool IsValid() const { return _context == ContextNumber(); }

    void BeginFrame();

    /// Solid things with their shadows, then water, glass and particles.
    void Draw(const Camera& camera, std::span<const Extra> extras);
    void DrawDebugLines();

private:
    struct Item {
        Style style;
        const TriangleList* triangles;
        float distance;
        Instance instance;
    };

    /// Things that span fewer pixels than this are drawn in their far versions.
    float FarBelow(const Camera& camera, const Frustum& frustum);
    void Collect(const Drawable& drawable, const Camera& camera, float farBelow);
    void Queue(const Piece& piece, const Mat4& world, const Tints& tints, float distance, bool receivesShadow);
    std::optional<Vec2> BindShadows(const Camera& camera, const Lighting& lighting);
    void DrawSolids();
    void DrawItems(std::span<const Item> items);
    void DrawParticles(const Camera& camera);

    int _context = ContextNumber();
    Painter _painter;
    StillLife _stillLife;

    // One camera's lists, kept for their memory.
    std::vector<Item> _solids;
    std::vector<Item> _transparents;
    std::vector<Instance> _blobs;
    /// The top of each piece of merged scenery, and its id.
    std::vector<std::pair<float, uint64_t>> _merged;
    std::vector<uint64_t> _mergedIds;
    std::vector<Piece> _pieces;
    /// Pixels across, and the triangles that the far version saves.
    std::vector<std::pair<float, int>> _savings;
    std::vector<Mat4> _parts;
    std::vector<Instance> _instances;
    std::vector<Vertex> _particles;
};

} // namespace Platform::Gl
