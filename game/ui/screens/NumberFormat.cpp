/*
 * Turns seconds and amounts into display text through the game's shared formatters.
 */
#include "game/ui/screens/NumberFormat.h"

#include "engine/lifecycle/time/TimedEventController.h"
#include "game/GlobalDefines.h"

namespace Velmor::Widgets {

std::string Duration(double seconds)
{
    // A timer 5 seconds past its end gives -5, which is raised to 0 before formatting.
    return TimedEventController::TimeSpanFormattedString(TimeSpan::FromSeconds(std::max(seconds, 0.0)));
}

std::string Amount(double amount)
{
    return GlobalDefines::DoubleToFormattedString(amount);
}

std::string ShortAmount(double amount)
{
    return GlobalDefines::DoubleToFormattedString(amount, {}, true);
}

} // namespace Velmor::Widgets
