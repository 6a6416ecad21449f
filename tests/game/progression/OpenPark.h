#pragma once

#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/areas/Area.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "platform/device/AdMediation.h"
#include "tests/support/Game.h"

using namespace Velmor;

/// Ocean Bay with every lesson behind the player, the rock pool built and the gull kept away.
class OpenPark : public Game {
public:
    /// `prepare` runs before the park loads, and may fill the save data.
    explicit OpenPark(GameSetup setup = {}, const std::function<void()>& prepare = {});

    static GameSetup In(const std::filesystem::path& folder, double laterSeconds = 0);
    static GameSetup With(std::vector<std::string> overrides);

    static void Build(std::string_view areaId);
    static double Gems() { return CurrencyController::_pGems(); }
    static ResearchManager& Research() { return *ResearchManager::_pInstance(); }

    template <class Screen>
    static bool IsShowing()
    {
        return ScreenHelper::IsScreenShowing(Screen::_pInstance());
    }
    template <class Screen>
    Screen& Open()
    {
        ScreenHelper::ShowScreen(Screen::_pInstance(), true);
        Wait(0.4);
        return *Screen::_pInstance();
    }

    /// Leaves the park as a switch does, and loads it again.
    void Reload(const std::function<void()>& eachFrame);
    /// From now on every video is refused.
    void BreakAds();
    /// Presses the button, and lifts the finger somewhere else.
    void SlideOff(std::string_view button);
    /// Presses "Next" until the rewards are over, and answers how often.
    int TakeRewards();
    /// The money that comes in during the action, other than for tickets.
    double Paid(const std::function<void()>& action);
};
