/*
 * Registers the toolkit's component types and sets the haptic hook of ProjectButton.
 */
#include "game/ui/toolkit/ToolkitTypes.h"

#include "engine/ui/widgets/ProjectButton.h"
#include "game/ui/toolkit/ItemIndicator.h"
#include "game/ui/toolkit/ScreenLoadingParkTransition.h"
#include "game/ui/toolkit/Tabs.h"
#include "game/ui/toolkit/UIMover.h"
#include "services/haptics/HapticManager.h"

namespace Velmor {

void RegisterToolkitTypes()
{
    Types::Register<ItemIndicator, ScreenLoadingParkTransition, TabButton, Tabs, UIMover>();
    // The hook is a static member, so this one assignment serves all project buttons.
    ProjectButton::doSelectionHaptic = [] { HapticManager::DoHaptic(eHapticType::SELECTION); };
}

} // namespace Velmor
