#pragma once

namespace BrellowEngine {

void RegisterLifecycleTypes();

/// Creates the objects that drive class-wide code. It comes after the save data's load hook.
void RunLifecycleLoadHooks();

} // namespace BrellowEngine
