#include "engine/ui/screens/ScreenFacade.h"
#include "game/progression/goals/GoalController.h"
#include "game/ui/hud/HudGoalsController.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/goals/GoalSlot.h"
#include "platform/ui/Box.h"
#include "platform/ui/Group.h"
#include "tests/support/Game.h"
#include "tools/playtest/bot/Bot.h"

using namespace Velmor;

namespace {

constexpr double MINUTE = 60;
/// A claim pays for half a second, slides its card out for another and back in with the next goal for a third; and a
/// frame or two for the waits.
constexpr double CLAIM_SECONDS = 1.6;
constexpr float PLACE_TOLERANCE_PIXELS = 0.5f;

/// The goal strip of the HUD, as the player sees it.
class GoalStrip {
public:
    void NoteClaim(double seconds) { _settlesAt = seconds + CLAIM_SECONDS; }

    /// Whether the strip is in front of the player, fully faded in, with no card in a claim or in the slide after it.
    bool IsSettled(double seconds) const
    {
        const Handle<HudGoalsController> strip = Strip();
        const Handle<ScreenHud> hud = ScreenHud::_pInstance();
        const Handle<Group> fade = strip ? strip->GetComponent<Group>() : nullptr;
        return seconds >= _settlesAt && hud && hud->_pIsShowing() && fade && strip->Owner().IsActiveInHierarchy() &&
               fade->Alpha() == 1 && fade->IsInteractable() && GoalController::_pIsInitialised() &&
               std::ranges::none_of(Slots(), &GoalSlot::_pIsClaiming);
    }

    /// Empty when the cards that show are exactly the active goals, in their order, each fully in its place.
    std::vector<std::string> Faults() const
    {
        std::vector<std::string> faults;
        std::vector<std::string> shown;
        for (const Handle<GoalSlot>& slot : Slots()) {
            if (!slot->Owner().IsActiveInHierarchy())
                continue;
            const std::string id = slot->_pGoal() ? slot->_pGoal()->_pId() : "none";
            shown.push_back(id);
            const Handle<Group> card = slot->GetComponentInChildren<Group>();
            float alpha = 1;
            for (Handle<SceneObject> above = &card->Owner(); above && above != slot->Owner().Parent();
                 above = above->Parent())
                if (const Handle<Group> group = above->GetComponent<Group>())
                    alpha *= group->Alpha();
            const Rect at = card->GetComponent<Box>()->ScreenRect();
            const Rect place = slot->GetComponent<Box>()->ScreenRect();
            if (alpha < 1 || std::abs(at.x - place.x) > PLACE_TOLERANCE_PIXELS ||
                std::abs(at.y - place.y) > PLACE_TOLERANCE_PIXELS)
                faults.push_back(
                    fmt::format("the card of {} shows at ({:.0f}, {:.0f}) for ({:.0f}, {:.0f}), alpha {:.2f}", id, at.x,
                                at.y, place.x, place.y, alpha));
        }
        std::vector<std::string> active;
        for (const Handle<Goal>& goal : GoalController::GetActiveGoals().Keys())
            active.push_back(goal->_pId());
        if (shown != active)
            faults.push_back(fmt::format("the cards show [{}] for the active goals [{}]", fmt::join(shown, ", "),
                                         fmt::join(active, ", ")));
        return faults;
    }

private:
    static Handle<HudGoalsController> Strip() { return Scenes::FindComponent<HudGoalsController>(EInactive::INCLUDE); }

    static std::vector<Handle<GoalSlot>> Slots()
    {
        return Strip()->GetComponentsInChildren<GoalSlot>(EInactive::INCLUDE);
    }

    double _settlesAt = 0;
};

class TheGoalStrip : public testing::TestWithParam<uint64_t> {};

} // namespace

// The bot claims goals that lead somewhere and goals that do not as they come, while panels, popups, cutscenes and the
// day's end hide the HUD or its strip in between.
TEST_P(TheGoalStrip, ShowsEveryActiveGoalInFullAfterEachClaimAndScreenChange)
{
    Game game({.seed = GetParam()});
    GoalStrip strip;
    std::vector<std::string> changes;
    bool isDue = false;
    const auto note = [&](std::string_view change) {
        isDue = true;
        changes.push_back(fmt::format("{:.1f} s: {}", game.Seconds(), change));
    };
    int claims = 0;
    const Subscription claimed = GoalController::_OnGoalClaimed.Subscribe([&](Handle<Goal> goal) {
        ++claims;
        strip.NoteClaim(game.Seconds());
        note("claimed " + goal->_pId());
    });
    const Subscription screens = ScreenFacade::_pOnCurrentLocationChanged.Subscribe([&] { note("screen change"); });
    std::vector<std::string> faults;
    Playtest::PlayLikeAPlayer(game, 30 * MINUTE, [&] {
        if (!faults.empty() || !strip.IsSettled(game.Seconds()) || !isDue)
            return !faults.empty();
        isDue = false;
        for (const std::string& fault : strip.Faults())
            faults.push_back(fmt::format("at {:.1f} s, after {}: {}", game.Seconds(), fmt::join(changes, "; "), fault));
        changes.clear();
        return !faults.empty();
    });

    EXPECT_GT(claims, 0);
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TheGoalStrip, testing::Values(1, 2, 3, 4));
