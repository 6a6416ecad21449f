/*
 * Interrupts the day's report to explain it: the report is taken down, the investor speaks, and
 * the report returns with the rest of the talk over it. Time is paused as Module begins and
 * released in OnFinish.
 */
#include "game/tutorial/lessons/FtueModuleReports.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/hub/ParkManager.h"
#include "game/ui/day/ScreenOverlayReports.h"

namespace Velmor {

bool FtueModuleReports::CanStart()
{
    if (!IsParkIdle())
        return false;
    const auto reports = ScreenOverlayReports::_pInstance();
    // A report screen that exists but is not showing gives a plain false; only a missing one leads
    // to Skip().
    return reports ? reports->_pIsShowing() : Skip();
}

void FtueModuleReports::OnFinish()
{
    ParkManager::UnPauseTime();
}

Routine FtueModuleReports::Module()
{
    const auto reports = ScreenOverlayReports::_pInstance();
    ParkManager::PauseTime(true);
    ScreenHelper::EndScreenFlow(reports);
    co_await Say({{DIALOG_1_LOCAL, HAPPY}});

    ScreenHelper::ShowScreen(reports, true);
    DisableAllButtons();
    co_await Seconds(1);
    co_await SayOver(reports, {{DIALOG_2_LOCAL, LAUGH}, {DIALOG_3_LOCAL, NEUTRAL}, {DIALOG_4_LOCAL, HAPPY}});
    Finish();
}

} // namespace Velmor
