#pragma once

#include "platform/base/Geometry.h"

#include <array>
#include <vector>

namespace Platform {

class Atlas;
class Texture;

/// A mask with soft edges or round corners, in pixels from the bottom left. One without area is no mask.
struct SoftMask {
    Rect area;
    Vec2 softness;
    float radius = 0;

    bool operator==(const SoftMask&) const = default;
};

/// What masks leave of the screen, in pixels from the bottom left.
struct ClipArea {
    /// Shapes are cut to this, so that a plain mask costs no draw call.
    Rect bounds;
    /// The innermost one.
    SoftMask softMask;
};

/// The triangles of one UI pass, back to front.
struct DrawList {
    struct Vertex {
        /// In clip space.
        Vec4 position;
        Vec2 uv;
        /// Multiplied by its alpha.
        std::array<uint8_t, 4> color;
        /// Grey and silhouette.
        std::array<uint8_t, 4> effects;
    };

    /// Whatever differs here costs another draw call.
    struct State {
        /// Null stands for the atlas.
        const Texture* texture = nullptr;
        SoftMask mask;
        bool testsDepth = false;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    /// Into the current framebuffer. Only from a draw hook.
    void Draw(Atlas& atlas) const;
    /// The atlas's texture goes with its context, and only it holds the tiles: after a new context they are
    /// painted again. Call before painting.
    static void ForgetLostAtlas(Atlas& atlas);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace Platform
