#pragma once

namespace Platform {

/// Registers the UI's components, and installs its frame systems and those of the input.
void RegisterUiTypes();

} // namespace Platform
