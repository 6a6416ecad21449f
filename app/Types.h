#pragma once

namespace Velmor {

/// Registers every layer's types, from the bottom up.
void RegisterAllTypes();

/// What must run before the first scene, in order. The hooks may create objects.
void RunLoadHooks();

} // namespace Velmor
