#pragma once

namespace Velmor {

/// The overlays that open over the HUD, with their rows and slots.
void RegisterOverlayTypes();

} // namespace Velmor
