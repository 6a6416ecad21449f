#pragma once

#include "engine/core/Prelude.h"

/// Discards what it is given: point a class's log calls here to silence them.
namespace BrellowEngine::NoDebugLogger {

inline void Log(std::string_view /*message*/, Handle<Object> /*context*/ = {}) {}
inline void LogWarning(std::string_view /*message*/, Handle<Object> /*context*/ = {}) {}
inline void LogError(std::string_view /*message*/, Handle<Object> /*context*/ = {}) {}

} // namespace BrellowEngine::NoDebugLogger
