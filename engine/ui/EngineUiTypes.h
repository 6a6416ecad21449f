#pragma once

namespace BrellowEngine {

/// Also answers the lifecycle's questions about texts and the UI camera.
void RegisterEngineUiTypes();

} // namespace BrellowEngine
