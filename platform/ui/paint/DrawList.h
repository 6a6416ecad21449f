#pragma once

#include "platform/base/Geometry.h"

#include <array>
#include <vector>

namespace Platform {

class Atlas;
class Texture;

/// What masks leave of the screen, in pixels from the bottom left.
struct ClipArea {
    /// Nothing shows outside this.
    Rect bounds;
    /// The innermost mask that has soft edges or round corners; without area when there is none.
    Rect shape;
    Vec2 softness;
    float radius = 0;

    bool operator==(const ClipArea&) const = default;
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
        ClipArea clip;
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

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

}
