#pragma once

#include "platform/render/ModelAsset.h"

namespace Platform {

/// Paints a model at rest over the texture, centred and as large as fits, on the processor.
void PaintPortrait(const ModelAsset::Shape& shape, Texture& target);

} // namespace Platform
