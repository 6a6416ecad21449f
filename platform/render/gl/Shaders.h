#pragma once

#include "platform/render/Shading.h"

#include <string>

namespace Platform::Gl {

/// Each combination is a program of its own: without a GPU, a branch costs as much as both of its sides.
struct ShaderVariant {
    EShading shading = EShading::LIT;
    bool textured = false;
    bool shadowed = false;
    /// For triangles already placed in the world and coloured, drawn without instance data.
    bool inPlace = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

std::string VertexSource(ShaderVariant variant);
std::string FragmentSource(ShaderVariant variant);

} // namespace Platform::Gl
