/*
 * Shows the booster button only while the research lesson is complete and no lesson is active, and
 * opens the booster screen on a press.
 */
#include "game/services/boosters/HudAdBooster.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "game/services/boosters/ScreenOverlayAdBooster.h"
#include "game/tutorial/FtueController.h"

namespace Velmor {

void HudAdBooster::Describe(Type<HudAdBooster>& type)
{
    type.Field("_btn", &HudAdBooster::_btn);
    type.Method("OnPressed", &HudAdBooster::OnPressed);
}

void HudAdBooster::OnPressed()
{
    ScreenHelper::ShowScreen(ScreenOverlayAdBooster::_pInstance(), true);
}

void HudAdBooster::Tick()
{
    // Evaluated every frame, so the button follows lessons without listening for their events.
    ShowButton(FtueController::IsModuleComplete(FtueModuleBase::EModuleType::RESEARCH) &&
               !FtueController::_pIsFtueActive());
}

void HudAdBooster::ShowButton(bool isShown)
{
    if (_btn)
        _btn->SetActive(isShown);
}

} // namespace Velmor
