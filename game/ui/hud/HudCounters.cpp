/*
 * Drives the small HUD counters for rating, revenue boost, money and gems. The rating and boost
 * widgets subscribe to their managers in Created and redraw on each event, while the money and gem
 * counters wait to be handed a value.
 */
#include "game/ui/hud/HudCounters.h"

#include "game/GlobalDefines.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/buffs/BuffController.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "platform/base/Text.h"

namespace Velmor {

void HudParkRating::Describe(Type<HudParkRating>& type)
{
    type.Field("_ratingText", &HudParkRating::_ratingText);
    type.Field("_animation", &HudParkRating::_animation);
    type.Field("_pfx", &HudParkRating::_pfx);
}

void HudParkRating::Created()
{
    ParkManager::_OnParkRatingChanged.Add(this, &HudParkRating::SetRatingText);
}

void HudParkRating::Enabled()
{
    // The maximum must be stored before the first SetRatingText, which prints it after the slash.
    _maxRatingStr = std::to_string(ParkManager::GetMaxParkRating());
    SetRatingText(ParkManager::_pParkRating());
}

void HudParkRating::SetRatingText(double rating)
{
    Widgets::SetText(_ratingText, fmt::format("{}/<size=75%>{}", Text::From(rating), _maxRatingStr));
    // The new rating is stored and the old one compared in one step, so a repeated value rewrites
    // the text but starts no effect. As the stored value begins at 0, a first non-zero rating does
    // play.
    if (std::exchange(_previousRating, rating) == rating)
        return;
    if (_animation)
        _animation->Play();
    // The hub reports every partial sum of a recount, which must not pile burst on burst.
    if (_pfx && std::exchange(_sparkleFrame, Clock::Frame()) != Clock::Frame())
        _pfx->Play();
}

void HudEarningsBoost::Describe(Type<HudEarningsBoost>& type)
{
    type.Field("_content", &HudEarningsBoost::_content);
    type.Field("_boostText", &HudEarningsBoost::_boostText);
}

void HudEarningsBoost::Created()
{
    Widgets::Show(_content, false);
    BuffController::_OnAddBuff.Add(this, &HudEarningsBoost::Refresh);
    // The controller may not exist yet. Then the badge stays hidden until the initialised event
    // brings the first Refresh.
    if (BuffController::_pExists())
        Refresh();
    else
        BuffController::_OnInitialised.Add(this, &HudEarningsBoost::Refresh);
}

void HudEarningsBoost::Refresh()
{
    const auto boost = BuffController::GetTotalRevenueBoost();
    Widgets::Show(_content, boost > 0);
    // The boost is a fraction: 0.25 is multiplied to 25 and shown with a plus and a percent sign.
    Widgets::SetText(_boostText, fmt::format("+{}%", Text::From(boost * 100)));
}

void MoneyHud::Describe(Type<MoneyHud>& type)
{
    type.Field("_moneyText", &MoneyHud::_moneyText);
    type.Field("_rect", &MoneyHud::_rect);
}

void MoneyHud::OnMoneyValueChanged(double value)
{
    if (std::exchange(_hasDoneFirstUpdate, true))
        return;
    _previousMoneyValue = std::exchange(_moneyValue, value);
    Widgets::SetText(_moneyText, GlobalDefines::DoubleToFormattedString(value, Color::White));
    if (_rect && _previousMoneyValue > 0 && value > _previousMoneyValue)
        _rect->SetLocalScale(Math::One);
}

void GemsHud::Describe(Type<GemsHud>& type)
{
    type.Field("_gemsText", &GemsHud::_gemsText);
    type.Field("_shopBtn", &GemsHud::_shopBtn);
    type.Method("OnShopBtnPressed", &GemsHud::OnShopBtnPressed);
}

void GemsHud::Created()
{
    Widgets::Show(_shopBtn, false);
}

void GemsHud::OnGemValueChanged(double value)
{
    // The flag is set by the first call, and later values are ignored from then on.
    if (!std::exchange(_hasDoneFirstUpdate, true))
        Widgets::SetText(_gemsText, GlobalDefines::DoubleToFormattedString(value, Color::White));
}

} // namespace Velmor
