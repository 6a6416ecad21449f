/*
 * Carries out the bot's gestures through Player and reports whether they worked. Buttons are found
 * by their bound action, by name within an object, or by handle, and the first two need a button
 * already in reach. For a handle, Press scrolls the list around it, and Seek drags the park's
 * camera until a point turns up. Every tap goes through TapIfOnScreen. Drags and waits let the
 * game run on, so handles and screen positions are looked at anew on each round.
 */
#include "tools/playtest/bot/Hands.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/areas/Area.h"
#include "game/park/camera/InteractionManager.h"
#include "game/tutorial/FtueController.h"
#include "game/tutorial/ScreenOverlayFtueHand.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiProbe.h"
#include "tools/playtest/Targets.h"

namespace Velmor::Playtest {
namespace {

// Limits both the scrolling of a list and the search through the park, so a place that never comes
// into reach cannot hold up the bot for good.
constexpr int MOST_DRAGS = 10;
/// Lists and the camera glide on after a drag.
constexpr double GLIDE_SECONDS = 0.3;

// Splits "GoalSlot.OnClaimPressed" at the dot and compares both halves with each binding. The
// class must be the target's actual type, so the name of a base class does not match.
bool Does(const Button& button, std::string_view action)
{
    return std::ranges::any_of(button.OnClick.bindings, [action](const ListenersBase::Binding& binding) {
        const size_t dot = action.find('.');
        const std::string_view type = action.substr(0, dot);
        return binding.target && binding.method->name == action.substr(dot + 1) &&
               (type == "*" || binding.target->ActualType().name == type);
    });
}

Vec2 ShortenedTo(Vec2 move, float length)
{
    // Keeps the direction: (30, 40) is 50 long, so with a limit of 25 it becomes (15, 20). A zero
    // move is returned as it is and never normalized.
    return glm::length(move) > length ? glm::normalize(move) * length : move;
}

} // namespace

bool Hands::PressFirstOf(std::span<const std::string_view> actions)
{
    // The buttons are read once, and the order of the actions outranks theirs: an earlier action
    // wins wherever its button stands in the list.
    const std::vector<UiProbe::ReachableButton> buttons = UiProbe::ReachableButtons();
    for (const std::string_view action : actions)
        for (const auto& [button, point] : buttons)
            if (Does(*button, action))
                return TapIfOnScreen(point);
    return false;
}

bool Hands::CanPress(std::string_view action)
{
    return std::ranges::any_of(UiProbe::ReachableButtons(), [action](const UiProbe::ReachableButton& reachable) {
        return Does(*reachable.button, action);
    });
}

bool Hands::PressWithin(const SceneObject& object, std::string_view name)
{
    // The added slash keeps out siblings whose names merely begin the same way: "Popup/" does not
    // match "Popup2/Close".
    for (const auto& [button, point] : UiProbe::ReachableButtons())
        if (button->Name() == name && button->Owner().Path().starts_with(object.Path() + "/"))
            return TapIfOnScreen(point);
    return false;
}

bool Hands::Press(Handle<Component> button)
{
    // The button is tested on each round, because it may vanish or be hidden while the list
    // glides.
    for (int drags = 0; button && button->Owner().IsActiveInHierarchy(); ++drags) {
        if (const std::optional<Vec2> point = UiProbe::TouchPoint(button->Owner()))
            return TapIfOnScreen(*point);
        const Handle<ScrollView> list = button->GetComponentInParents<ScrollView>();
        if (!list || drags == MOST_DRAGS)
            break;
        const Rect view = list->Viewport()->ScreenRect();
        const Vec2 place = button->GetComponent<Box>()->ScreenRect().Center();
        // The button is in view and still cannot be touched, so something covers it, and more
        // scrolling would not help.
        if (view.Contains(place))
            break;
        // The content follows the finger. With the view's centre at y = 500 and the button at y =
        // 100, the finger should move up by 400; on a screen 1000 high this is cut to 200, and the
        // next round does the rest.
        _player.Drag(view.Center(), view.Center() + ShortenedTo(view.Center() - place, Screen::Size().y / 5), 0.6);
        _player.Wait(GLIDE_SECONDS);
    }
    return false;
}

std::optional<Vec2> Hands::Pointer()
{
    // The hand is asked first, and the arrow counts only while no hand is showing.
    if (const auto hand = ScreenOverlayFtueHand::_pInstance(); ScreenHelper::IsScreenShowing(hand))
        return hand->_pHandContainer()->GetComponent<Box>()->ScreenRect().Center();

    const Handle<SceneObject> arrow = FtueController::_pExists() ? FtueController::_pInstance()->_pArrow() : nullptr;
    if (arrow && arrow->IsActiveInHierarchy())
        return Vec2(Camera::Main()->WorldToScreen(arrow->Position()));
    return std::nullopt;
}

bool Hands::FollowPointer()
{
    const std::optional<Vec2> point = Pointer();
    return point && TapIfOnScreen(*point);
}

bool Hands::PressInPark(Handle<Component> button)
{
    return button && Seek(button->Owner().Position(),
                          [button] { return button ? UiProbe::TouchPoint(button->Owner()) : std::nullopt; });
}

bool Hands::OpenPanelOf(Handle<Area> area)
{
    // An open area screen is not enough, as it may belong to another area; the current
    // interactable must match too.
    const auto isOpen = [area] {
        return InteractionManager::_pCurrentInteractable() == area &&
               ScreenHelper::IsScreenShowing(ScreenOverlayArea::_pInstance());
    };
    // If the panel is already open nothing is touched. After the tap it gets up to a second to
    // appear.
    return isOpen() ||
           (Seek(area->Owner().Position(), [area] { return area ? Targets::PointOn(*area) : std::nullopt; }) &&
            _player.WaitUntil(isOpen, 1));
}

bool Hands::TapIfOnScreen(Vec2 point)
{
    if (!Rect::FromMinMax({}, Screen::Size()).Contains(point))
        return false;
    _player.TapAt(point);
    return true;
}

bool Hands::Seek(Vec3 place, const std::function<std::optional<Vec2>()>& find)
{
    const auto isParkFree = [] { return !InteractionManager::IsInteractionBlocked(); };
    for (int drags = 0; drags <= MOST_DRAGS; ++drags) {
        // Gives a block, such as a moving camera, up to 1.5 seconds to pass. A lesson ends the
        // search at once, even one that starts midway.
        if (!_player.WaitUntil(isParkFree, 1.5) || FtueController::_pIsFtueActive())
            return false;
        if (const std::optional<Vec2> point = find())
            return TapIfOnScreen(*point);
        DragCameraTowards(place);
    }
    return false;
}

void Hands::DragCameraTowards(Vec3 place)
{
    const Handle<Camera> camera = Camera::Main();
    const Vec2 middle = Screen::Size() / 2.f;
    const Ray view = camera->ScreenRay(middle);
    // Finds where the middle of the screen meets the level plane at the place's own height. A view
    // that never meets it gives no direction, so nothing is dragged.
    const std::optional<float> distance = Plane::Through(place, Vec3(0, 1, 0)).Raycast(view);
    if (!distance)
        return;

    // A far place may lie behind the camera, so the way is taken from a short step towards it.
    constexpr float STEP = 0.05f;
    const Vec3 seen = view.origin + view.direction * *distance;
    // Dividing by the step scales the short way back up: 15 pixels for a twentieth of the way make
    // 300 for all of it.
    const Vec2 way = (Vec2(camera->WorldToScreen(Math::Lerp(seen, place, STEP))) - middle) / STEP;
    const Vec2 move = ShortenedTo(way, 0.6f * std::min(Screen::Size().x, Screen::Size().y));
    // The finger moves against the way, which pulls the place towards the middle. Half the move
    // lies on each side, so both ends stay within 30% of the screen's shorter side from the
    // middle.
    _player.Drag(middle + move / 2.f, middle - move / 2.f);
    _player.Wait(GLIDE_SECONDS);
}

} // namespace Velmor::Playtest
