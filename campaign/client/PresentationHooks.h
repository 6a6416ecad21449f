#pragma once

#include "campaign/client/Prelude.h"
#include "campaign/client/api/ImpressionThresholds.h"

namespace Platform {
class Texture;
}

/// What the client needs of the layer that shows popups and ads. That layer installs these; each may be empty.
namespace VantrixOrbiqSDK::PresentationHooks {

/// Told the thresholds of each in-game ads reply that carries data.
inline Callback<const ImpressionThresholds&> SetImpressionThresholds;

/// The generated picture of a test creative.
inline std::function<Handle<Texture>(Vec2i size, int index)> GetTestInGameAdTexture;

/// The class names of the open popups, from the bottom of the stack to the top.
inline std::function<std::vector<std::string>()> GetOpenPopupNames;

} // namespace VantrixOrbiqSDK::PresentationHooks
