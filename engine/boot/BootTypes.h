#pragma once

namespace BrellowEngine {

/// Also adds the build's "BuildInfo" text to the content pack.
void RegisterBootTypes();

/// Adds the build's "BuildInfo" text alone, for a program that answers before it registers the types (`--version`).
void ProvideBuildInfo();

} // namespace BrellowEngine
