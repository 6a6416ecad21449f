/*
 * Decides what the bot's money goes to, from the state of the park, the wallet and the next park.
 * Offers gathers all that is on sale, whatever the price. NextPurchase cuts that list down to a
 * budget and takes the cheapest, while ParkToMoveTo tells when to leave. Both ask EarnedPark for
 * the next park, so saving for a park starts under the same conditions that later allow the move.
 */
#include "tools/playtest/bot/Shopping.h"

#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/tutorial/FtueController.h"

namespace Velmor::Playtest::Shopping {
namespace {

/// While it saves for a park, the bot still buys what costs less than this share of it.
constexpr double SMALL_CHANGE = 0.02;
/// How much dearer a thing may be, for being in the panel that is open.
constexpr double CONVENIENCE = 2;

/// The investor pays for these, when their lessons come.
constexpr std::pair<std::string_view, EModuleType> GIFTS[] = {
    {"ROCKPOOL", EModuleType::BUILDING},
    {"STAR_SHOW", EModuleType::STAR_SHOW_BUILD},
    {"BURGERS", EModuleType::CONCESSION_STANDS},
};

// A gift is held back only while its lesson waits to start. After that the area is on sale like
// any other, provided its sign is still in the WAITING state.
bool IsForSale(const Area& area)
{
    const bool isGift = std::ranges::any_of(GIFTS, [&](const auto& gift) {
        return gift.first == area._pId() && FtueController::IsFtueModuleWaitingToStart(gift.second);
    });
    const Handle<ConstructionManager> sign = area._pConstructionManager();
    return !isGift && sign && sign->_pState() == ConstructionManager::EState::WAITING;
}

bool IsForSale(const AreaItemBase& item)
{
    const Handle<AreaItemData> data = item._pRuntimeData();
    if (!data || !item.HasUpgrades() || item._pIsMaxLevel())
        return false;
    // A researchable item may rise only as far as its research: with research at level 3, an item
    // at level 2 is on sale and one at level 3 is not.
    return !data->_pIsResearchable() || item._pLevel() < ResearchManager::_pInstance()->GetResearchLevelById(data->ID);
}

} // namespace

std::vector<Purchase> Offers()
{
    std::vector<Purchase> offers;
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        if (!area->_pIsUnlocked()) {
            if (IsForSale(*area))
                offers.push_back({area, {}, area->GetPurchaseCostMoney()});
            // A locked area offers at most itself; its items come on sale once it is unlocked.
            continue;
        }
        for (const Handle<AreaItemBase>& item : area->_pAreaItems())
            if (IsForSale(*item))
                offers.push_back({area, item, item->GetUpgradeCostMoney()});
    }
    return offers;
}

namespace {

/// Null until this park's rating is high enough for it.
const ParkData::ParkInfo* EarnedPark(EPark lastPark)
{
    const auto next = static_cast<EPark>(static_cast<int>(GameController::_pCurrentPark()) + 1);
    // The limit is tested before the lookup, so in the last allowed park no data is asked for a
    // park beyond it. The null that results also means there is nothing to save for.
    const ParkData::ParkInfo* park = next <= lastPark ? GameData::_pParkData()->GetParkInfo(next) : nullptr;
    return park && !park->_locked && ParkManager::_pParkRating() >= park->_requiredParkRating ? park : nullptr;
}

} // namespace

std::optional<Purchase> NextPurchase(Handle<Area> openArea, EPark lastPark)
{
    double budget = CurrencyController::GetMoney();
    // For a park that costs 10000 the budget is at most 200, even with 5000 in hand. With only 150
    // in hand it stays 150.
    if (const ParkData::ParkInfo* park = EarnedPark(lastPark))
        budget = std::min(budget, park->_cost * SMALL_CHANGE);

    std::vector<Purchase> offers = Offers();
    // The full price must fit the budget; the favour for the open panel affects only the ranking.
    std::erase_if(offers, [budget](const Purchase& offer) { return offer.price > budget; });
    const auto best = std::ranges::min_element(offers, {}, [openArea](const Purchase& offer) {
        // An offer at 150 in the open area ranks as 75 and beats one at 100 elsewhere, but one at
        // 250 ranks as 125 and loses. Among equals the first in the list wins.
        return offer.area == openArea ? offer.price / CONVENIENCE : offer.price;
    });
    return best != offers.end() ? std::optional(*best) : std::nullopt;
}

std::optional<EPark> ParkToMoveTo(EPark lastPark)
{
    const ParkData::ParkInfo* park = EarnedPark(lastPark);
    // A park already unlocked needs no money, but the rating asked for by EarnedPark applies to it
    // as well.
    const bool isInReach =
        park && (GameController::IsParkUnlocked(park->_park) || CurrencyController::GetMoney() >= park->_cost);
    return isInReach ? std::optional(park->_park) : std::nullopt;
}

} // namespace Velmor::Playtest::Shopping
