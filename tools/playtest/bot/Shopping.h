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

/// Everything that is on sale now, at any price: the next level of every item that has one and may have it, and the
/// areas that wait to be built, but for those that the investor will pay for.
std::vector<Purchase> Offers();

/// The cheapest thing on offer, if the wallet can pay for it and the money is not being saved for the next park, up to
/// `lastPark`. While an area's panel is open, what is nearly as cheap there comes first.
std::optional<Purchase> NextPurchase(Handle<Area> openArea, EPark lastPark);

/// The park after this one, up to `lastPark`, once it is owned or can be bought.
std::optional<EPark> ParkToMoveTo(EPark lastPark);

} // namespace Velmor::Playtest::Shopping
