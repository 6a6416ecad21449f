/*
 * Fills the end-of-day report when the screen is shown: the current park rating and ticket price,
 * each with its gain, all read from ParkManager. The figures are a snapshot, taken once per show
 * and not updated while the report is open. The same rating gain is then passed to analytics, so
 * the logged number matches the one on screen.
 */
#include "game/ui/day/ScreenOverlayReports.h"

#include "game/GlobalDefines.h"
#include "game/park/hub/ParkManager.h"
#include "game/services/analytics/ProjectAnalyticsFacade.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"

namespace Velmor {

void ScreenOverlayReports::Describe(Type<ScreenOverlayReports>& type)
{
    type.Base<ScreenBase>();
    type.Field("_parkRatingText", &ScreenOverlayReports::_parkRatingText);
    type.Field("_parkRatingIncreaseText", &ScreenOverlayReports::_parkRatingIncreaseText);
    type.Field("_parkRatingIncreaseRect", &ScreenOverlayReports::_parkRatingIncreaseRect);
    type.Field("_ticketPriceText", &ScreenOverlayReports::_ticketPriceText);
    type.Field("_ticketPriceIncreaseText", &ScreenOverlayReports::_ticketPriceIncreaseText);
    type.Field("_ticketPriceIncreaseRect", &ScreenOverlayReports::_ticketPriceIncreaseRect);
    type.Method("OnBtnClose", &ScreenOverlayReports::OnBtnClose);
}

void ScreenOverlayReports::OnShowScreen()
{
    ScreenBaseT::OnShowScreen();
    const int ratingGain = ParkManager::GetParkRatingIncrease();
    Widgets::SetText(_parkRatingText, GlobalDefines::DoubleToFormattedString(ParkManager::_pParkRating()));
    Widgets::SetText(_parkRatingIncreaseText, GlobalDefines::DoubleToFormattedString(ratingGain));
    // A gain of 0 or less hides the whole badge, although its text has been written: a gain of 3
    // shows it, 0 does not.
    Widgets::Show(_parkRatingIncreaseRect, ratingGain > 0);

    const double priceGain = ParkManager::GetTicketPriceIncrease();
    Widgets::SetText(_ticketPriceText, GlobalDefines::DoubleToFormattedString(ParkManager::GetTicketPrice()));
    Widgets::SetText(_ticketPriceIncreaseText, GlobalDefines::DoubleToFormattedString(priceGain));
    Widgets::Show(_ticketPriceIncreaseRect, priceGain > 0);

    ProjectAnalyticsFacade::OnEndOfDayReportsShown();
    ProjectAnalyticsFacade::OnEndOfDayStarRating(ratingGain);
}

} // namespace Velmor
