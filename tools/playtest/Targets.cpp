/*
 * Turns a name or an area into a screen point where a touch would land on it at this moment.
 * PointOf hands its text to one lookup after another, and the lookup for areas ends in PointOn,
 * which tries spots on the area's collider against the camera, the UI and physics. Buttons lists
 * UI and debug buttons under names that PointOf takes back. Nothing is kept between calls, so a
 * point holds only until the scene, the camera or the UI changes.
 */
#include "tools/playtest/Targets.h"

#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/areas/Area.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/hub/ParkManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiProbe.h"

namespace Velmor::Playtest::Targets {
namespace {

std::string IdOf(const Button& button)
{
    const auto* identified = dynamic_cast<const ProjectButton*>(&button);
    return identified && !identified->_id.empty() ? identified->_id : button.Owner().Path();
}

bool PathEndsWith(const SceneObject& object, std::string_view end)
{
    // The slash put before both sides makes the end match whole path parts: "Shop/Close" fits
    // "Hud/Shop/Close", but "Close" does not fit "Hud/BtnClose".
    return ('/' + object.Path()).ends_with('/' + std::string(end));
}

std::optional<Vec2> PointOfButton(std::string_view target)
{
    const std::vector<UiProbe::ReachableButton> buttons = UiProbe::ReachableButtons();
    for (const auto& [button, point] : buttons)
        if (IdOf(*button) == target || PathEndsWith(button->Owner(), target))
            return point;
    return std::nullopt;
}

std::optional<Vec2> PointOfDebugButton(std::string_view text)
{
    const auto found = std::ranges::find(Gui::ShownButtons(), text, &Gui::ShownButton::text);
    return found != Gui::ShownButtons().end() ? std::optional(found->point) : std::nullopt;
}

std::optional<Vec2> PointOfObject(std::string_view path)
{
    const Handle<SceneObject> object = Scenes::Find(path);
    return object ? UiProbe::TouchPoint(*object) : std::nullopt;
}

std::optional<Vec2> PointOfArea(std::string_view id)
{
    // While this id is set, no other area is found, even one in plain view.
    const std::string& onlyArea = InteractionManager::_pFtueAreaId();
    if (!ParkManager::_pIsInitialised() || InteractionManager::IsInteractionBlocked() ||
        (!onlyArea.empty() && onlyArea != id))
        return std::nullopt;
    const Handle<Area> area = ParkManager::GetArea(id);
    return area ? PointOn(*area) : std::nullopt;
}

bool IsUnderUi(Vec2 point)
{
    std::vector<Handle<SceneObject>> hits;
    // Without an event system the list stays empty, and the point counts as free of UI.
    if (EventSystem::Current())
        EventSystem::HitsAt(point, hits);
    return !hits.empty();
}

} // namespace

std::optional<Vec2> PointOn(const Area& area)
{
    const Handle<Camera> camera = Camera::Main();
    const Handle<Collider> collider = area.GetComponent<Collider>();
    if (!camera || !collider)
        return std::nullopt;

    const Bounds bounds = collider->WorldBounds();
    // The centre comes first, then spots 30% of the size away from it. A collider 10 wide with its
    // centre at x = 20 is tried at 20, 17 and 23, all well inside its edges.
    for (const float across : {0.f, -0.3f, 0.3f}) {
        for (const float along : {0.f, -0.3f, 0.3f}) {
            const Vec2 point = camera->WorldToScreen(bounds.center + bounds.size * Vec3(across, 0, along));
            if (!camera->PixelArea().Contains(point) || IsUnderUi(point))
                continue;
            // The ray meets only the area's own layer, so things on other layers do not block it.
            // The hit must still belong to this very area, as a neighbour on that layer may stand
            // in front.
            const std::optional<RayHit> hit =
                Physics::Raycast(camera->ScreenRay(point), Math::Infinity, 1 << area.Owner().Layer());
            if (hit && &hit->collider->Owner() == &area.Owner())
                return point;
        }
    }
    return std::nullopt;
}

std::vector<Target> Buttons()
{
    std::vector<Target> targets;
    for (const auto& [button, point] : UiProbe::ReachableButtons())
        targets.push_back({IdOf(*button), point});
    for (const auto& [text, point] : Gui::ShownButtons())
        targets.push_back({text, point});
    return targets;
}

std::optional<Vec2> PointOf(std::string_view target)
{
    // The order settles clashes: a debug button's text wins over a button id, that over an area
    // id, and a plain object comes last.
    for (const auto find : {&PointOfDebugButton, &PointOfButton, &PointOfArea, &PointOfObject})
        if (const std::optional<Vec2> point = find(target))
            return point;
    return std::nullopt;
}

} // namespace Velmor::Playtest::Targets
