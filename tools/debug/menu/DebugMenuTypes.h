/*
 * Declares the call that registers the debug menu's component type.
 */
#pragma once

namespace BrellowEngine {

void RegisterDebugMenuTypes();

}
