#pragma once

#include "game/tutorial/FtueModuleBase.h"

namespace Velmor {

/// Starts the arena's construction, which then runs outside the tutorial.
class FtueModuleStarShowBuild : public FtueModuleBase {
public:
    FtueModuleStarShowBuild() : FtueModuleBase(EModuleType::STAR_SHOW_BUILD) {}

    bool CanStart() override;

private:
    Routine Module() override;

    const std::string DIALOG_1_LOCAL = Localise("FTUE_STAR_SHOW_1");
    const std::string DIALOG_2_LOCAL = Localise("FTUE_STAR_SHOW_2");
    const std::string DIALOG_3_LOCAL = Localise("FTUE_STAR_SHOW_3");
};

/// Opens the finished arena, and buys its hoops.
class FtueModuleStarShowHoop : public FtueModuleBase {
public:
    FtueModuleStarShowHoop() : FtueModuleBase(EModuleType::STAR_SHOW_HOOP) {}

    bool CanStart() override;

private:
    Routine Module() override;

    const std::string DIALOG_1_LOCAL = Localise("FTUE_STAR_SHOW_HOOP_1");
    const std::string DIALOG_2_LOCAL = Localise("FTUE_STAR_SHOW_HOOP_2");
    const std::string DIALOG_3_LOCAL = Localise("FTUE_STAR_SHOW_HOOP_3");
};

/// Draws the player's eye to the first show. It is never repeated.
class FtueModuleStarShowPerform : public FtueModuleBase {
public:
    FtueModuleStarShowPerform() : FtueModuleBase(EModuleType::STAR_SHOW_PERFORM) {}

    bool CanStart() override;

private:
    Routine Module() override;

    const std::string DIALOG_1_LOCAL = Localise("FTUE_STAR_SHOW_PERFORM_1");
};

} // namespace Velmor
