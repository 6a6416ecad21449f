/*
 * Turns the park's rating, its data and the products bought into ticket prices, visitor numbers
 * and income. The hourly income gets its boosts here and goes to the wallet, while offline
 * earnings start from the same hourly figure but skip ApplyEarningBoost and are cut by a divisor.
 * UpdateParkRating rebuilds the rating that prices and visitor numbers depend on.
 */
#include "game/park/hub/ParkManager.h"

#include "game/park/areas/Area.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/Zone.h"
#include "game/progression/goals/GoalController.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/services/analytics/ProjectAnalyticsFacade.h"
#include "game/services/boosters/AdIncomeBooster.h"
#include "game/services/products/IAPData.h"
#include "game/ui/hud/HudMoney.h"
#include <ranges>

namespace Velmor {

namespace {

constexpr double AD_BOOSTER_FACTOR = 2;
constexpr double OFFLINE_DIVISOR = 3;
constexpr double SECONDS_PER_HOUR = 3600;

double ProductAmount(EIAPInternalID id)
{
    // The lookup fills the handle before its amount is read; a product that is not found counts as
    // 0.
    Handle<IAPBase> product;
    return GameData::_pIapData() && GameData::_pIapData()->TryGetIAP(id, product) ? product->_pAmount() : 0;
}

} // namespace

double ParkManager::GetTicketPrice()
{
    const ParkData::ParkInfo* info = _pParkInfo();
    if (!info)
        return 0;
    // Widened before abs, so that even the lowest int has a positive counterpart. A step of 0
    // gives no increases instead of a division by zero. With a base of 10, an increase of 2, a
    // step of 50 and a rating of 120, two whole steps make the price 14.
    const int64_t step = std::abs(int64_t{info->_ticketPriceRatingStep});
    const int64_t increases = step > 0 ? std::max(_parkRating, 0) / step : 0;
    return info->_ticketPriceBase + info->_ticketPriceIncrease * static_cast<double>(increases);
}

int ParkManager::GetVisitorsPerHour()
{
    if (!_pParkInfo())
        return 0;
    // Searched from the back, so the levels must be listed by rising rating. With levels at 0, 100
    // and 300, a rating of 150 takes the one at 100.
    for (const ParkData::VisitorFrequencyLevel& level : std::views::reverse(_parkInfo->_visitorFrequencyLevels)) {
        if (level._parkRating <= _parkRating)
            return level._visitorsPerHour;
    }
    Log::Error("[ParkManager]  GetVisitorsPerHour - visitorFrequencyLevel not found. Park Rating: {0}", _parkRating);
    return 0;
}

int ParkManager::GetDayLength()
{
    int openHour = 0;
    int closeHour = 0;
    if (TimeHandler::_timeData)
        TimeHandler::_timeData->GetOpenAndCloseHour(openHour, closeHour);
    return closeHour - openHour;
}

float ParkManager::GetParkOpenLengthRealtimeMinutes()
{
    return TimeHandler::_timeData ? TimeHandler::_timeData->_pGameTimeHour() * static_cast<float>(GetDayLength()) / 60
                                  : 0;
}

void ParkManager::EarnTicketIncome()
{
    if (const Handle<HudMoney> hud = HudMoney::_pInstance())
        hud->SetTicketIcon(true);
    double income = GetHourlyEarnings();
    ApplyEarningBoost(income);
    CurrencyController::AddMoney(income);
    ProjectAnalyticsFacade::OnCashGainedFromTickets(Math::ToInt(income));
}

void ParkManager::ActivateEarningBoosts()
{
    _earningBoost =
        ProductAmount(EIAPInternalID::EARNING_BOOST_SMALL) + ProductAmount(EIAPInternalID::EARNING_BOOST_LARGE);
    if (const Handle<HudMoney> hud = HudMoney::_pInstance())
        hud->HandleEarningBoost();
}

void ParkManager::ApplyEarningBoost(double& value)
{
    // The percentage comes first and the ad booster doubles the result: 100 with a boost of 25
    // becomes 125, then 250. Only the percentage's share is rounded.
    if (_earningBoost > 0)
        value += std::round(value * (_earningBoost / 100));
    if (AdIncomeBooster::_pHasAdBooster())
        value *= AD_BOOSTER_FACTOR;
}

void ParkManager::_pParkRating(int rating)
{
    _parkRating = rating;
    _OnParkRatingChanged.Raise(rating);
}

void ParkManager::UpdateParkRating()
{
    // The sum grows through the setter, so listeners hear each running total: areas worth 10 and
    // 15 raise 0, 10 and 25. Goals are updated after the last one.
    _pParkRating(0);
    for (const Handle<Area>& area : AreasOfUnlockedZones()) {
        if (area->_pIsUnlocked())
            _pParkRating(_parkRating + area->GetCurrentRatingBoosts());
    }
    GoalController::UpdateAccumulativeTracking(EGoalAccumulate::PARK_RATING, 1);
}

int ParkManager::GetMaxParkRating()
{
    int rating = 0;
    for (const Handle<Area>& area : GetAllAreas()) {
        if (area->_pRuntimeData())
            rating += area->GetMaxRatingBoosts();
    }
    return rating;
}

double ParkManager::GetOfflineEarningsCapHours()
{
    return GameData::_pGlobalData()->_pOfflineEarningsCapHrs() + ProductAmount(EIAPInternalID::OFFLINE_EARNINGS_SMALL) +
           ProductAmount(EIAPInternalID::OFFLINE_EARNINGS_LARGE);
}

double ParkManager::GetOfflineEarningsCapSeconds()
{
    return GetOfflineEarningsCapHours() * SECONDS_PER_HOUR;
}

bool ParkManager::TryCalculateOfflineEarnings(TimeSpan span, double& earnings)
{
    earnings = 0;
    // Written even when the method returns false, so a caller that needs the old value must keep a
    // copy.
    _secondsOffline = std::min(span.TotalSeconds(), GetOfflineEarningsCapSeconds());
    if (_secondsOffline < GameData::_pGlobalData()->_pOfflineEarningsMinOfflineSeconds() || GetDayLength() == 0)
        return false;

    // If a day of 9 hours lasts 4.5 real minutes, an hour takes 30 seconds. At 900 an hour, 600
    // seconds away are 20 hours, or 18000, and the divisor leaves 6000.
    const float secondsPerGameHour = GetParkOpenLengthRealtimeMinutes() * 60 / static_cast<float>(GetDayLength());
    earnings = std::round(GetHourlyEarnings() * _secondsOffline / secondsPerGameHour / OFFLINE_DIVISOR);
    return earnings > 0;
}

} // namespace Velmor
