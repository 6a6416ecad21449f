#pragma once

#include "game/tutorial/FtueModuleBase.h"

namespace Velmor {

/// Leads the player to the map, once the first park is good enough to earn the second.
class FtueModuleNewParkRating : public FtueModuleBase {
public:
    FtueModuleNewParkRating() : FtueModuleBase(EModuleType::NEW_PARK_RATING_REACHED) {}

    void Initialise() override;
    bool CanStart() override;

private:
    Routine Module() override;
    void OnStart() override {}
    void OnFinish() override;

    const std::string DIALOG_1_LOCAL = Localise("FTUE_NEW_PARK_1");
    const std::string DIALOG_2_LOCAL = Localise("FTUE_NEW_PARK_2");
    const std::string DIALOG_3_LOCAL = Localise("FTUE_NEW_PARK_3");
    const std::string DIALOG_4_LOCAL = Localise("FTUE_NEW_PARK_4");
    const std::string DIALOG_5_LOCAL = Localise("FTUE_NEW_PARK_5");
    int _requiredParkRating = 0;
};

/// Takes the player to the park just bought, and to the investor's gift in its shop. Only the map starts it.
class FtueModuleNewParkPurchased : public FtueModuleBase {
public:
    FtueModuleNewParkPurchased() : FtueModuleBase(EModuleType::NEW_PARK_PURCHASED) {}

    bool CanStart() override;

private:
    Routine Module() override;
    void OnStart() override {}
    Routine CollectInvestment();

    const std::string DIALOG_1_LOCAL = Localise("FTUE_NEW_PARK_6");
    const std::string DIALOG_2_LOCAL = Localise("FTUE_NEW_PARK_7");
    const std::string DIALOG_3_LOCAL = Localise("FTUE_NEW_PARK_8");
    const std::string DIALOG_4_LOCAL = Localise("FTUE_NEW_PARK_9");
    const std::string DIALOG_5_LOCAL = Localise("INVESTOR_05");
};

} // namespace Velmor
