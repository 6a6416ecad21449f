/*
 * Credits rewards to the wallet and shows them flying to the HUD. The flight is decoration: the
 * amount is added at once, without waiting for the movers to arrive, and also when no flight can
 * be shown.
 */
#include "game/ui/screens/Payout.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/sound/SoundFacade.h"
#include "game/GlobalDefines.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/ui/hud/HudGems.h"
#include "game/ui/hud/HudMoney.h"
#include "game/ui/hud/ScreenLayerEffects.h"

namespace Velmor::Payout {

namespace {

// The same number of coins flies whatever the amount.
constexpr int MONEY_MOVERS = 50;

void Fly(Handle<SceneObject> origin, int count, Vec3 destination, ECurrencyType currency)
{
    const Handle<ScreenLayerEffects> effects = ScreenLayerEffects::_pInstance();
    // Without an origin there is no starting point, so nothing flies.
    if (origin && ScreenHelper::IsScreenShowing(effects))
        effects->CreateCurrencyMovers(count, origin->Position(), destination, currency);
}

} // namespace

void FlyMoney(Handle<SceneObject> origin)
{
    Fly(origin, MONEY_MOVERS, HudMoney::_pMoverDestination(), ECurrencyType::MONEY);
}

void FlyGems(Handle<SceneObject> origin, double count)
{
    // Gems fly one for one: a reward of 12 sends 12 movers.
    Fly(origin, Math::ToInt(count), HudGems::_pMoverDestination(), ECurrencyType::GEMS);
}

void PayMoney(double amount, Handle<SceneObject> origin)
{
    FlyMoney(origin);
    CurrencyController::AddMoney(amount);
    PlaySound(GlobalDefines::AUDIO_GROUP_CASH);
}

void PayGems(double amount, Handle<SceneObject> origin)
{
    FlyGems(origin, amount);
    CurrencyController::AddGems(amount);
    PlaySound(GlobalDefines::AUDIO_GROUP_CASH);
}

void PlaySound(std::string_view group, float delay)
{
    if (SoundFacade::_pExists())
        SoundFacade::_pInstance()->PlayOneShotSFX(group, delay);
}

} // namespace Velmor::Payout
