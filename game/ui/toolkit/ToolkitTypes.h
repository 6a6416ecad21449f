#pragma once

namespace Velmor {

/// Also gives buttons their haptic pulse.
void RegisterToolkitTypes();

} // namespace Velmor
