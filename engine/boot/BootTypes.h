#pragma once

namespace BrellowEngine {

/// Also adds the build's "BuildInfo" text to the content pack.
void RegisterBootTypes();

} // namespace BrellowEngine
