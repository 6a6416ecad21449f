#pragma once

#include "platform/base/Math.h"
#include "platform/content/ContentNode.h"

/// The named colours of `models/palette.yaml`.
namespace Platform::Palette {

/// A name of the palette or "[#]RRGGBB[AA]", optionally times a brightness: "coral*0.8".
std::optional<Color> Find(std::string_view text);

/// The same, but anything else is a fault of the content.
Color Read(const ContentNode& node);

/// Cuts a trailing "*0.8" off the text and answers its number, or 1.
float TakeBrightness(std::string_view& text);

/// Towards black below 1, and towards white above.
Color Brightened(Color color, float brightness);

} // namespace Platform::Palette
