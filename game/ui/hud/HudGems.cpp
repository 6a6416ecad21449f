/*
 * Shows the gem balance, read when enabled and updated on each change event, and tells flying gems
 * where to land.
 */
#include "game/ui/hud/HudGems.h"

#include "game/GlobalDefines.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/ui/screens/WidgetText.h"

namespace Velmor {

void HudGems::Describe(Type<HudGems>& type)
{
    type.Field("_gemsText", &HudGems::_gemsText);
}

Vec3 HudGems::_pMoverDestination()
{
    const Handle<HudGems> counter = _pInstance();
    // A counter without its label gives the origin too, so callers cannot tell that case from a
    // real position there.
    return counter && counter->_gemsText ? counter->_gemsText->Owner().Position() : Vec3(0);
}

void HudGems::Created()
{
    CurrencyController::_OnGemValueChanged.Add(this, &HudGems::OnGemValueChanged);
}

void HudGems::Enabled()
{
    OnGemValueChanged(CurrencyController::_pGems());
}

void HudGems::OnGemValueChanged(double value)
{
    Widgets::SetText(_gemsText, GlobalDefines::DoubleToFormattedString(value));
}

} // namespace Velmor
