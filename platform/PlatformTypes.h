#pragma once

namespace Platform {

/// Registers the platform's components and assets, and installs its frame systems.
void RegisterPlatformTypes();

} // namespace Platform
