#pragma once

#include "platform/content/ContentNode.h"
#include "platform/render/TriangleList.h"
#include "platform/render/models/SolidReader.h"

#include <map>

namespace Platform {

/// A colour, which may be a shade of one of the model's tints.
struct Paint {
    Color color = Color::White;
    uint8_t tint = 0;
};

/// The colour names of one model, which hide those of the palette.
struct Paints {
    Paint Read(const ContentNode& node) const;

    std::map<std::string, Paint, std::less<>> byName;
};

/// Triangles, sorted by how they are drawn.
enum class ELayer { SOLID, SEA, WATER, GLASS };
using Layers = std::map<ELayer, TriangleList>;

bool IsPaintKey(std::string_view key);

/// Colours a shape as its entry says. `color` is that entry's colour for this copy, and may be absent.
Layers PaintSolid(const SolidShape& shape, const ContentNode& solid, const ContentNode& color, const Paints& paints);

} // namespace Platform
