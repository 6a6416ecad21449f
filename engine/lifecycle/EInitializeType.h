#pragma once

namespace BrellowEngine {

/// When a component sets itself up: on creation, on its first frame, when its owner asks, or as a start-up job.
enum class EInitializeType { AWAKE, START, MANUAL, INIT_FACADE };

} // namespace BrellowEngine
