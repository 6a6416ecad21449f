#pragma once

namespace BrellowEngine {

void RegisterServiceTypes();

} // namespace BrellowEngine
