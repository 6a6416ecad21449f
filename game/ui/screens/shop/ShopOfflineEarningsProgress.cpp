/*
 * Shows the current limit on offline earning time as text and as a bar against a maximum,
 * refreshed whenever the component is enabled.
 */
#include "game/ui/screens/shop/ShopOfflineEarningsProgress.h"

#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "game/park/hub/ParkManager.h"
#include "game/ui/screens/NumberFormat.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"

namespace Velmor {

void ShopOfflineEarningsProgress::Describe(Type<ShopOfflineEarningsProgress>& type)
{
    type.Field("_currentLimitText", &ShopOfflineEarningsProgress::_currentLimitText);
    type.Field("_maxCapText", &ShopOfflineEarningsProgress::_maxCapText);
    type.Field("_progressBar", &ShopOfflineEarningsProgress::_progressBar);
}

void ShopOfflineEarningsProgress::Enabled()
{
    // Zero means not read yet. Later showings keep the first value, while the current limit below
    // is read each time.
    if (_maxCap == 0)
        _maxCap = ParkManager::GetOfflineEarningsCapHours();

    // The limit comes in seconds and the maximum in hours: 7200 seconds become 2 hours, a quarter
    // of the bar when the maximum is 8.
    const double hours = TimeSpan::FromSeconds(ParkManager::GetOfflineEarningsCapSeconds()).TotalHours();
    const std::string caption = ProjectLocalisationFacade::GetLocalisedText(LOCAL_SHOP_CURRENT_LIMIT);
    Widgets::SetText(_currentLimitText, caption + " " + Widgets::Amount(hours) + "h");
    Widgets::SetText(_maxCapText, Widgets::Amount(_maxCap) + "h");
    Widgets::SetProgress(_progressBar, hours, _maxCap);
}

} // namespace Velmor
