#pragma once

#include "game/GameDefines.h"

namespace Velmor {
class Area;
class AreaItemBase;
} // namespace Velmor

/// What the bot wants to spend its money on.
namespace Velmor::Playtest::Shopping {

/// An item's next level, or without an item the area itself.
struct Purchase {
    Handle<Area> area;
    Handle<AreaItemBase> item;
    double price = 0;
};

/// The cheapest thing on offer, if the wallet can pay for it and the money is not being saved for the next park.
/// While an area's panel is open, what is nearly as cheap there comes first.
std::optional<Purchase> NextPurchase(Handle<Area> openArea);

/// The park after this one, once it is owned or can be bought.
std::optional<EPark> ParkToMoveTo();

} // namespace Velmor::Playtest::Shopping
