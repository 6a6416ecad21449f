#pragma once

#include "game/tutorial/FtueModuleBase.h"

namespace Velmor {

/// The investor says hello, the first bus drives up, and the park opens.
class FtueModuleInitial : public FtueModuleBase {
public:
    FtueModuleInitial() : FtueModuleBase(EModuleType::INITIAL) {}

    bool CanStart() override;

private:
    Routine Module() override;
    void OnStart() override;
    void OnFinish() override;

    const std::string DIALOG_1_LOCAL = Localise("FTUE_INITIAL_1");
    const std::string DIALOG_2_LOCAL = Localise("FTUE_INITIAL_2");
    const std::string DIALOG_3_LOCAL = Localise("FTUE_INITIAL_3");
    const std::string DIALOG_4_LOCAL = Localise("FTUE_INITIAL_4");
};

/// Building the rock pool, from its plot to its opening.
class FtueModuleBuilding : public FtueModuleBase {
public:
    FtueModuleBuilding() : FtueModuleBase(EModuleType::BUILDING) {}

    bool CanStart() override;

private:
    Routine Module() override;

    const std::string DIALOG_1_LOCAL = Localise("FTUE_BUILD_1");
    const std::string DIALOG_2_LOCAL = Localise("FTUE_BUILD_2");
    const std::string DIALOG_3_LOCAL = Localise("FTUE_BUILD_3");
};

/// Buying an item: the rock pool's rocks.
class FtueModuleUpgrade : public FtueModuleBase {
public:
    FtueModuleUpgrade() : FtueModuleBase(EModuleType::UPGRADE) {}

    bool CanStart() override;

private:
    Routine Module() override;

    const std::string DIALOG_1_LOCAL = Localise("FTUE_UPGRADE_1");
    const std::string DIALOG_2_LOCAL = Localise("FTUE_UPGRADE_2");
    const std::string DIALOG_3_LOCAL = Localise("FTUE_UPGRADE_3");
    const std::string DIALOG_4_LOCAL = Localise("FTUE_UPGRADE_4");
    const std::string DIALOG_5_LOCAL = Localise("FTUE_UPGRADE_5");
};

/// Explains the rock pool's first feeding, and lets the player watch it. It is never repeated.
class FtueModuleFeeding : public FtueModuleBase {
public:
    FtueModuleFeeding() : FtueModuleBase(EModuleType::FEEDING) {}

    bool CanStart() override;

private:
    Routine Module() override;
    void OnStart() override;
    void OnFinish() override;

    const std::string DIALOG_1_LOCAL = Localise("FTUE_FEEDING_1");
    const std::string DIALOG_2_LOCAL = Localise("FTUE_FEEDING_2");
    const std::string DIALOG_3_LOCAL = Localise("FTUE_FEEDING_3");
    const std::string DIALOG_4_LOCAL = Localise("FTUE_FEEDING_4");
    bool _hasEventEnded = false;
};

} // namespace Velmor
