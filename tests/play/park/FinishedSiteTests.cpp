#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/data/AreaData.h"
#include "game/park/camera/CameraController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/goals/Goal.h"
#include "game/progression/goals/GoalController.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/goals/GoalSlot.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Box.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiProbe.h"
#include "tests/game/parks/StraightTo.h"
#include "tests/support/Game.h"
#include "tests/support/Parks.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;

// A finished building site can always be opened from where the player looks: its sign keeps out from under the HUD,
// and the site's goal card leads to it.
namespace {

/// A phone, a tall phone and a window.
constexpr std::array<std::pair<int, int>, 3> WINDOWS{{{540, 960}, {412, 915}, {1280, 720}}};

struct ParkInWindow {
    EPark park;
    int width;
    int height;
};

void PrintTo(const ParkInWindow& shown, std::ostream* stream)
{
    *stream << EnumName(shown.park) << "_" << shown.width << "x" << shown.height;
}

/// The parts of the HUD, by their objects under the HUD's own.
struct HudPart {
    std::string_view name;
    std::vector<std::string_view> objects;
};

const std::array HUD_PARTS{
    HudPart{"the top counters", {"Safe/Money", "Safe/Gems", "Safe/Rating", "Safe/Time/Clock"}},
    HudPart{"the left column", {"Safe/Main/Boosters/AdBoosters", "Safe/Main/Boosters/Buffs"}},
    HudPart{"the right column", {"Safe/Main/Settings", "Safe/Main/Daily", "Safe/Main/Fishpedia"}},
    HudPart{"the bottom row", {"Safe/Main/Map", "Safe/Main/Shop", "Safe/Main/Goals", "Safe/Main/Research"}},
    HudPart{"the goal cards", {"Safe/GoalStrip"}},
};

/// A sign this near its place is there.
constexpr float CLOSE_PIXELS = 6;
constexpr float SHORTEST_DRAG_PIXELS = 40;
constexpr int MOST_DRAGS = 6;
constexpr int MOST_CLAIMS = 3;

/// Where the sign stands over its site before it moves out of anything's way.
Vec2 PlaceOf(const ConstructionManager& sign)
{
    return Vec2(Camera::Main()->WorldToScreen(sign.Owner().Position()));
}

/// The boxes of the part that show, goal cards one by one.
std::vector<Rect> PiecesOf(const HudPart& part)
{
    const SceneObject& hud = ScreenHud::_pInstance()->Owner();
    std::vector<Rect> pieces;
    for (const std::string_view path : part.objects) {
        const Handle<SceneObject> object = hud.Find(path);
        if (!object || !object->IsActiveInHierarchy())
            continue;
        std::vector<Handle<Box>> boxes{object->GetComponent<Box>()};
        if (const auto cards = object->GetComponentsInChildren<GoalSlot>(); !cards.empty()) {
            boxes.clear();
            for (const Handle<GoalSlot>& card : cards)
                boxes.push_back(card->GetComponent<Box>());
        }
        for (const Handle<Box>& box : boxes)
            if (box && box->Owner().IsActiveInHierarchy() && box->ScreenRect().width > 0)
                pieces.push_back(box->ScreenRect());
    }
    return pieces;
}

/// A point on the park where a finger touches no button nor sign.
Vec2 FreeSpot(const Rect& avoid)
{
    const Vec2 screen = Screen::Size();
    std::vector<Handle<SceneObject>> hits;
    for (const float across : {0.5f, 0.3f, 0.7f}) {
        for (const float along : {0.4f, 0.55f, 0.3f}) {
            const Vec2 spot = screen * Vec2(across, along);
            hits.clear();
            EventSystem::HitsAt(spot, hits);
            if (hits.empty() && !avoid.Contains(spot))
                return spot;
        }
    }
    return screen * Vec2(0.5f, 0.4f);
}

/// The middle half of a rect.
Rect MiddleOf(const Rect& rect)
{
    const Vec2 quarter = rect.Size() / 4.f;
    return Rect::FromMinMax(rect.Min() + quarter, rect.Max() - quarter);
}

/// Drags the view, as a finger does, until the sign's place lies in the rect; false where the view goes no further.
/// The sign stands above the ground that the finger drags, so each drag goes as much further as the last fell short.
bool DragInto(Game& game, const ConstructionManager& sign, const Rect& into)
{
    float reach = 1;
    for (int drags = 0; drags < MOST_DRAGS; ++drags) {
        const Vec2 at = PlaceOf(sign);
        if (into.Contains(at))
            return true;
        const Vec2 start = FreeSpot(sign._pBuildBtn()->GetComponent<Box>()->ScreenRect());
        Vec2 way = (into.Center() - at) / reach;
        // A finger that hardly moves taps the park; it goes the long way round.
        if (Math::Length(way) < SHORTEST_DRAG_PIXELS)
            way.y += 2 * SHORTEST_DRAG_PIXELS;
        game.Drag(start, start + way, 0.4);
        game.Wait(0.4);
        const Vec2 moved = PlaceOf(sign) - at;
        if (glm::dot(moved, way) > 1)
            reach = std::clamp(glm::dot(moved, way) / glm::dot(way, way), 0.2f, 5.f);
    }
    return into.Contains(PlaceOf(sign));
}

/// The site that the first goal card leads to, with that card, when one leads to a site.
std::pair<Handle<Area>, Handle<GoalSlot>> SiteOfAGoalCard()
{
    for (const Handle<GoalSlot>& card : Scenes::FindComponents<GoalSlot>()) {
        const Handle<Goal> goal = card->_pGoal();
        if (!goal || goal->_action != EGoalAction::PURCHASE_AREA || !goal->_area)
            continue;
        const Handle<Area> area = ParkManager::GetArea(goal->_area->ID);
        if (area && !area->_pIsUnlocked() && area->_pConstructionManager())
            return {area, card};
    }
    return {};
}

Handle<Goal> FirstGoalThatRaisesAnItem()
{
    for (const Handle<Goal>& goal : GoalController::GetActiveGoals().Keys())
        if (goal->_action == EGoalAction::UPGRADE_ITEM && goal->_areaItem)
            return goal;
    return {};
}

/// The other areas, the farthest first.
std::vector<Handle<Area>> ByDistanceFrom(const Area& site)
{
    std::vector<Handle<Area>> areas = ParkManager::GetAllAreas();
    std::erase_if(areas, [&](const Handle<Area>& area) { return area.Get() == &site; });
    std::ranges::sort(areas, std::greater{}, [&](const Handle<Area>& area) {
        return Math::Length(area->Owner().Position() - site.Owner().Position());
    });
    return areas;
}

class FinishedSite : public testing::TestWithParam<ParkInWindow> {};

} // namespace

// The site of the first goal card is finished, and dragged under each part of the HUD in turn, piece by piece: its
// sign moves out from under the HUD, and a finger reaches it. From a view far away, the card then leads to it.
TEST_P(FinishedSite, CanBeOpenedFromUnderEachPartOfTheHudAndFromItsGoalCard)
{
    Game game({.options = {.width = GetParam().width, .height = GetParam().height}});
    GoStraightTo(game, GetParam().park);
    game.Wait(2);
    if (game.CanTap("DAILY_CLOSE_BTN"))
        game.TapWhenReady("DAILY_CLOSE_BTN");

    // Where no card leads to a site yet, goals that raise an item are met and claimed until one does.
    for (int claims = 0; claims < MOST_CLAIMS && !SiteOfAGoalCard().first; ++claims) {
        const Handle<Goal> goal = FirstGoalThatRaisesAnItem();
        ASSERT_TRUE(goal) << "no goal card leads to a building site, nor raises an item";
        Playtest::Shortcuts::UpgradeTo(game, *ParkManager::GetAreaItemById(goal->_areaItem->ID), goal->_target);
        game.TapWhenReady("GOAL_CLAIM_BTN", 5);
        game.Wait(2);
    }
    const auto [site, card] = SiteOfAGoalCard();
    ASSERT_TRUE(site) << "no goal card leads to a building site";
    const Handle<ConstructionManager> sign = site->_pConstructionManager();
    sign->StartConstruction();
    sign->SwitchState(ConstructionManager::EState::READY);
    const std::string button = sign->_pBuildBtn()->_id;
    ASSERT_TRUE(CameraController::_pInstance()->TweenToArea(site->_pId(), 0.2f));
    game.Wait(1.5);
    const Vec2 atStop = PlaceOf(*sign);

    std::vector<std::string> faults;
    for (const HudPart& part : HUD_PARTS) {
        int reached = 0;
        const size_t pieces = PiecesOf(part).size();
        for (size_t piece = 0; piece < pieces; ++piece) {
            // A piece may have moved with the one before, as the goal cards do when one is claimed.
            const Rect under = PiecesOf(part).at(piece);
            if (!DragInto(game, *sign, MiddleOf(under)))
                continue;
            ++reached;
            game.Wait(0.5);
            // With VELMOR_SCREENSHOTS set to a folder, a picture of each is left there.
            if (const char* folder = std::getenv("VELMOR_SCREENSHOTS"))
                game.Run(fmt::format("screenshot {}/{}_{}_{}.png", folder, testing::PrintToString(GetParam()),
                                     part.name.substr(part.name.find(' ') + 1), piece + 1));
            const Rect shown = sign->_pBuildBtn()->GetComponent<Box>()->ScreenRect();
            if (!game.CanTap(button) || !Rect::FromMinMax({}, Screen::Size()).Contains(shown.Center()))
                faults.push_back(fmt::format("under {}, piece {} at ({:.0f}, {:.0f}): the sign at ({:.0f}, {:.0f}) "
                                             "cannot be tapped",
                                             part.name, piece + 1, under.x, under.y, shown.x, shown.y));
        }
        EXPECT_GT(reached, 0) << "no site was dragged under " << part.name;
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << site->_pId();
    EXPECT_FALSE(ScreenHelper::IsScreenShowing(ScreenOverlayArea::_pInstance()));

    // From far away, the card brings the sign into reach, and the area's panel stays shut.
    for (const Handle<Area>& away : ByDistanceFrom(*site)) {
        if (!CameraController::_pInstance()->TweenToArea(away->_pId(), 0.2f))
            continue;
        game.Wait(1.5);
        if (!game.CanTap(button))
            break;
    }
    ASSERT_FALSE(game.CanTap(button)) << "the sign is in reach from every stop";
    const Handle<SceneObject> face = card->Owner().Find("Window/Slide/Card");
    ASSERT_TRUE(face);
    const std::optional<Vec2> cardPoint = UiProbe::TouchPoint(*face);
    ASSERT_TRUE(cardPoint) << "the goal card cannot be tapped";
    game.TapAt(*cardPoint);
    EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap(button); }, 1)) << "the card did not lead to the sign";
    EXPECT_FALSE(ScreenHelper::IsScreenShowing(ScreenOverlayArea::_pInstance()));

    // So does a tap on the site, from where the player looks.
    const Vec2 aside = Screen::Size() * Vec2(0.5f, atStop.y > Screen::Size().y / 2 ? 0.35f : 0.65f);
    ASSERT_TRUE(DragInto(game, *sign, Rect::FromMinMax(aside - 40.f, aside + 40.f)));
    game.Wait(0.5);
    game.Tap(site->_pId());
    game.Wait(1);
    EXPECT_LT(Math::Length(PlaceOf(*sign) - atStop), CLOSE_PIXELS) << "a tap on the site did not lead to it";
    EXPECT_TRUE(game.CanTap(button));
    EXPECT_FALSE(ScreenHelper::IsScreenShowing(ScreenOverlayArea::_pInstance()));

    game.Tap(button);
    EXPECT_TRUE(game.WaitUntil([&] { return site->_pIsUnlocked(); }, 2));
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Every, FinishedSite, testing::ValuesIn([] {
                             std::vector<ParkInWindow> windows;
                             for (const EPark park : Parks::All())
                                 for (const auto [width, height] : WINDOWS)
                                     windows.push_back({park, width, height});
                             return windows;
                         }()),
                         testing::PrintToStringParamName());
