/*
 * Puts the current park's name and icon on the loading screen each time it is shown.
 */
#include "game/ui/toolkit/ScreenLoadingParkTransition.h"

#include "game/park/data/GameData.h"
#include "game/park/data/ParkData.h"
#include "game/park/hub/GameController.h"

namespace Velmor {

void ScreenLoadingParkTransition::Describe(Type<ScreenLoadingParkTransition>& type)
{
    type.Base<ScreenBase>();
    type.Field("_parkNameText", &ScreenLoadingParkTransition::_parkNameText);
    type.Field("_parkIcon", &ScreenLoadingParkTransition::_parkIcon);
}

void ScreenLoadingParkTransition::OnShowScreen()
{
    ScreenBase::OnShowScreen();
    const Handle<ParkData> parks = GameData::_pParkData();
    const ParkData::ParkInfo* park = parks ? parks->GetParkInfo(GameController::_pCurrentPark()) : nullptr;
    // Without park data, or an entry for the current park, the label and icon keep what they
    // showed before.
    if (!park)
        return;
    if (_parkNameText)
        _parkNameText->SetText(park->GetName());
    if (_parkIcon)
        _parkIcon->SetSprite(park->_icon);
}

} // namespace Velmor
