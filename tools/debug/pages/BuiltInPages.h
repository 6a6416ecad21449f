#pragma once

namespace BrellowEngine {

/// Gives the debug menu its main page and its own root pages.
void InstallBuiltInPages();

} // namespace BrellowEngine
