#pragma once

namespace Velmor {

/// Also gives the debug menu its built-in pages.
void RegisterDebugTypes();

} // namespace Velmor
