#pragma once

#include "platform/content/Type.h"

#include <optional>

namespace Platform {

/// The shape of a rounded panel, in canvas units.
struct PanelStyle {
    static void Describe(Type<PanelStyle>& type);

    /// Never more than half the shorter side, so a large one makes a pill or a disc.
    float radius = 32;
    /// The colour runs from the panel's own at the top to this one.
    std::optional<Color> bottomColor;
    float outline = 0;
    Color outlineColor = Color::White;
    /// A darker rim along the bottom, which makes a button look raised.
    float lip = 0;
    /// How far the shadow spreads.
    float shadow = 0;
    Color shadowColor = Color::FromBytes(12, 36, 62, 80);
};

} // namespace Platform
