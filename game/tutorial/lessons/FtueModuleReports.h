#pragma once

#include "game/tutorial/FtueModuleBase.h"

namespace Velmor {

/// Steps in when the day's report first shows, and explains it.
class FtueModuleReports : public FtueModuleBase {
public:
    FtueModuleReports() : FtueModuleBase(EModuleType::REPORTS) {}

    bool CanStart() override;

private:
    Routine Module() override;
    void OnStart() override {}
    void OnFinish() override;

    const std::string DIALOG_1_LOCAL = Localise("FTUE_REPORTS_1");
    const std::string DIALOG_2_LOCAL = Localise("FTUE_REPORTS_2");
    const std::string DIALOG_3_LOCAL = Localise("FTUE_REPORTS_3");
    const std::string DIALOG_4_LOCAL = Localise("FTUE_REPORTS_4");
};

} // namespace Velmor
