#pragma once

#include "platform/render/ModelAsset.h"

namespace Platform {

/// Builds a model from its file. Throws `ContentError` for anything that docs/models.md does not describe.
ModelAsset::Shape ReadModel(const ContentNode& file);

} // namespace Platform
