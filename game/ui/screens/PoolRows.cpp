/*
 * Takes rows from a pool and keeps them in the order taken.
 */
#include "game/ui/screens/PoolRows.h"

#include "engine/lifecycle/pools/PrefabPool.h"

namespace Velmor::Widgets {

Handle<SceneObject> TakeRow(PrefabPool& pool, Handle<SceneObject> parent)
{
    // `parent` must not be null: its position places the row.
    const Handle<SceneObject> row = pool.AllocateFromPool(parent->Position(), {}, parent);
    if (row)
        row->MoveToLastSibling();
    return row;
}

} // namespace Velmor::Widgets
