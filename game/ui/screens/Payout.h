#pragma once

#include "game/Prelude.h"

/// How a reward reaches the wallet before the player's eyes: coins or gems fly from where it was claimed to the HUD.
namespace Velmor::Payout {

/// These only show it, and only while the effects layer is there.
void FlyMoney(Handle<SceneObject> origin);
void FlyGems(Handle<SceneObject> origin, double count);

/// These show it, pay it and ring the till.
void PayMoney(double amount, Handle<SceneObject> origin);
void PayGems(double amount, Handle<SceneObject> origin);

/// Silent without a sound facade.
void PlaySound(std::string_view group, float delay = 0);

} // namespace Velmor::Payout
