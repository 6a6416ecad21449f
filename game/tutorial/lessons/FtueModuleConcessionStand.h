/*
 * Declares the burger stand's lesson; its three lines are localised when the object is
 * constructed, so a later change of language does not reach them.
 */
#pragma once

#include "game/tutorial/FtueModuleBase.h"

namespace Velmor {

/// Building the burger stand, on the third day.
class FtueModuleConcessionStand : public FtueModuleBase {
public:
    FtueModuleConcessionStand() : FtueModuleBase(EModuleType::CONCESSION_STANDS) {}

    bool CanStart() override;

private:
    Routine Module() override;

    const std::string DIALOG_1_LOCAL = Localise("FTUE_CONCESSION_1");
    const std::string DIALOG_2_LOCAL = Localise("FTUE_CONCESSION_2");
    const std::string DIALOG_3_LOCAL = Localise("FTUE_CONCESSION_3");
};

} // namespace Velmor
