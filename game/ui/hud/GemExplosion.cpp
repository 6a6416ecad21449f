/*
 * Sends a fixed number of gem movers from a start object to the gem counter through the effects
 * layer. Nothing happens when the start object is not set or the effects screen is not showing, so
 * callers need no check.
 */
#include "game/ui/hud/GemExplosion.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "game/GameDefines.h"
#include "game/ui/hud/HudGems.h"
#include "game/ui/hud/ScreenLayerEffects.h"

namespace Velmor {

namespace {

constexpr int GEM_COUNT = 25;

} // namespace

void GemExplosion::Describe(Type<GemExplosion>& type)
{
    type.Field("_startRect", &GemExplosion::_startRect);
    type.Method("Begin", &GemExplosion::Begin);
}

void GemExplosion::Begin()
{
    const Handle<ScreenLayerEffects> effects = ScreenLayerEffects::_pInstance();
    if (_startRect && ScreenHelper::IsScreenShowing(effects))
        effects->CreateCurrencyMovers(GEM_COUNT, _startRect->Position(), HudGems::_pMoverDestination(),
                                      ECurrencyType::GEMS);
}

} // namespace Velmor
