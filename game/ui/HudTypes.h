#pragma once

namespace Velmor {

/// The HUD, the area panel, the world's popups and the screens of the park's day.
void RegisterHudTypes();

} // namespace Velmor
