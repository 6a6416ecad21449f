/*
 * Keeps the list of active buffs in static state and turns it into a revenue boost. Created loads
 * the saved list before it raises _OnInitialised, AddBuff extends it, and Save writes it on the
 * save event.
 */
#include "game/progression/buffs/BuffController.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "engine/savedata/SaveDataFacade.h"
#include "platform/base/Text.h"

namespace Velmor {

namespace {

constexpr std::string_view LOG_PREFIX = "[BuffController] ";

// Boosts add up and do not multiply: 0.3 and 0.7 together give 1.0, and all three give 2.0.
constexpr std::pair<EBuff, double> REVENUE_BOOSTS[] = {
    {EBuff::REVENUE_BOOST_30, 0.3}, {EBuff::REVENUE_BOOST_70, 0.7}, {EBuff::REVENUE_BOOST_100, 1.0}};

} // namespace

void BuffController::Created()
{
    if (!_instance)
        _instance = this;
    SaveDataFacade::_pOnSave.Add(this, &BuffController::Save);
    Load();
    _OnInitialised.Raise();
}

void BuffController::Load()
{
    if (!SaveDataFacade::HasKey(SAVE_KEY))
        return;
    // The list is static and outlives the component, so a second load would otherwise double its
    // entries.
    _activeBuffs.clear();
    for (const std::string& part : Text::Split(SaveDataFacade::GetString(SAVE_KEY), '|')) {
        const std::optional<int> number = Text::ParseInt(part);
        if (!number)
            return Log::Error("{} Error loading Active Buffs '{}' is not a number", LOG_PREFIX, part);
        _activeBuffs.push_back(static_cast<EBuff>(*number));
    }
}

void BuffController::Save()
{
    // Load takes an absent key as no buffs, so an empty list needs no entry.
    if (_activeBuffs.empty())
        return;
    std::vector<int> numbers;
    for (const EBuff buff : _activeBuffs)
        numbers.push_back(static_cast<int>(buff));
    SaveDataFacade::SetString(SAVE_KEY, Text::Join(numbers, "|"));
}

void BuffController::AddBuff(EBuff buff)
{
    if (!IsBuffActive(buff))
        _activeBuffs.push_back(buff);
    _OnAddBuff.Raise(buff);
}

bool BuffController::IsBuffActive(EBuff buff)
{
    return CollectionExtensions::Contains(_activeBuffs, buff);
}

double BuffController::GetTotalRevenueBoost()
{
    double total = 0;
    for (const auto& [buff, boost] : REVENUE_BOOSTS) {
        if (IsBuffActive(buff))
            total += boost;
    }
    return total;
}

double BuffController::ApplyRevenueBoost(double value)
{
    const double boost = GetTotalRevenueBoost();
    // With a boost of 0.3, 101 becomes 131.3 and is rounded to 131. Without a boost the value
    // keeps its fraction.
    return boost > 0 ? Math::Round(value + boost * value) : value;
}

} // namespace Velmor
