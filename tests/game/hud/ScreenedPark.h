/*
 * Puts the game's canvas and screens on top of a quiet park, then shows the HUD, so that a test
 * can act on it as a player would. The constructor does the loading, so the other members can
 * count on the screens from the start. TapArea and Press move time on after the action, and a test
 * can check the result straight away.
 */
#pragma once

#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/camera/InteractionManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/ui/hud/ScreenHud.h"
#include "platform/ui/Label.h"
#include "tests/game/areas/Grounds.h"

/// A quiet park with 100 coins, under the real HUD and its screens.
class ScreenedPark : public QuietPark {
public:
    explicit ScreenedPark(const std::string& areas = "") : QuietPark(areas)
    {
        LoadScene(R"(
- name: Screens
  ScreenFacade: {_uiMainCanvas: Canvas}
  children:
    - name: Canvas
      Canvas:
      children:
        - {use: screens/$item, repeat: {each: [hud, hud_effects, hud_gull, area, reports, schedule, scene_fader]}}
)");
        Step(2);
        Velmor::ScreenHelper::ShowScreen(Velmor::ScreenHud::_pInstance(), false);
        Step(2);
    }

    void TapArea(std::string_view id)
    {
        Velmor::InteractionManager::ForceInteractablePress(Velmor::ParkManager::GetArea(id));
        Pass(0.6);
    }

    static bool IsOffered(std::string_view buttonId)
    {
        const auto button = Velmor::ProjectButton::GetButtonById(buttonId);
        // The handle is tested first, so an id that no button has gives false.
        return button && button->IsActiveAndEnabled() && button->AcceptsInput();
    }

    void Press(std::string_view buttonId)
    {
        // A failed ASSERT returns from Press alone: nothing is clicked, and the calling test runs
        // on, marked as failed.
        ASSERT_TRUE(IsOffered(buttonId)) << buttonId;
        Velmor::ProjectButton::GetButtonById(buttonId)->Click();
        Step();
    }

    /// The texts that are switched on, without their tags.
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const auto& label : Platform::Scenes::FindComponents<Platform::Label>())
            texts.push_back(label->PlainText());
        return texts;
    }
};
