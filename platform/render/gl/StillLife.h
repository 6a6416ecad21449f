#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Frustum.h"
#include "platform/render/gl/MergedScenery.h"
#include "platform/render/gl/ShadowMap.h"

namespace Platform::Gl {

/// Watches which drawables stand still, and keeps those in the merged scenery and the shadow map. Content need not say
/// what is static: a thing counts as such until it is seen to change, and again once it has settled.
class StillLife {
public:
    /// Once for each drawn frame. A drawable that is switched off outside `mainView` stays baked: that is culling.
    void Update(const std::optional<Frustum>& mainView);

    /// Whether the merged scenery draws those of its pieces that can be merged.
    bool IsMerged(const Drawable& drawable) const;
    /// What the merged scenery knows a drawable's pieces by, near and far.
    static uint64_t SceneryId(const Drawable& drawable, bool far);
    static bool CanMerge(const Piece& piece);

    MergedScenery scenery;
    ShadowMap shadows;

private:
    /// All that baking depends on.
    struct Look {
        struct Part {
            std::shared_ptr<const TriangleList> triangles;
            std::shared_ptr<const TriangleList> far;
            Color baseColor;
            bool merges = false;

            bool operator==(const Part&) const = default;
        };

        Mat4 world;
        Tints tints;
        bool castsShadow = false;
        /// The opaque pieces.
        std::vector<Part> parts;

        bool operator==(const Look&) const = default;
    };

    struct Entry {
        Handle<Drawable> drawable;
        Look look;
        Vec3 firstPlace;
        /// The last frame in which it was drawn with another look.
        std::optional<int64_t> changedAt;
        bool isBaked = false;
        bool isMerged = false;
    };

    void Observe(Drawable& drawable);
    void TakeLook(const Drawable& drawable);
    static bool HasSettled(const Entry& entry);
    void Bake(uint64_t id, Entry& entry);
    void Unbake(uint64_t id, Entry& entry);

    std::unordered_map<uint64_t, Entry> _entries;
    int64_t _lastFrame = 0;
    Look _look;
    std::vector<Piece> _pieces;
};

} // namespace Platform::Gl
