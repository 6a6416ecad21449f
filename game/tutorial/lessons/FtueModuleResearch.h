#pragma once

#include "game/tutorial/FtueModuleBase.h"

namespace Velmor {

/// A whole dive of the submarine, and the crab's upgrade that it makes possible. Where the player waits too long, the
/// lesson presses the button itself.
class FtueModuleResearch : public FtueModuleBase {
public:
    FtueModuleResearch() : FtueModuleBase(EModuleType::RESEARCH) {}

    bool CanStart() override;

private:
    Routine Module() override;
    Routine TapRockPoolAndCrabItem();
    Routine SendSubmarine();
    Routine SpeedUpDive();
    Routine RecallSubmarine();
    Routine WatchRewards();

    const std::string DIALOG_1_LOCAL = Localise("FTUE_RESEARCH_1");
    const std::string DIALOG_2_LOCAL = Localise("FTUE_RESEARCH_2");
    const std::string DIALOG_3_LOCAL = Localise("FTUE_RESEARCH_3");
    const std::string DIALOG_4_LOCAL = Localise("FTUE_RESEARCH_4");
    const std::string DIALOG_5_LOCAL = Localise("FTUE_RESEARCH_5");
    const std::string DIALOG_6_LOCAL = Localise("FTUE_RESEARCH_6");
    const std::string DIALOG_7_LOCAL = Localise("FTUE_RESEARCH_7");
    const std::string DIALOG_8_LOCAL = Localise("FTUE_RESEARCH_8");
};

} // namespace Velmor
