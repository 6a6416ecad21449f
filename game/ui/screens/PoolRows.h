#pragma once

#include "game/Prelude.h"

namespace BrellowEngine {
class PrefabPool;
} // namespace BrellowEngine

namespace Velmor::Widgets {

/// A pooled row, placed as the last child of `parent`; none when the pool has run dry.
Handle<SceneObject> TakeRow(PrefabPool& pool, Handle<SceneObject> parent);

} // namespace Velmor::Widgets
