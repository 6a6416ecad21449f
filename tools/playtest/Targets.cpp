#include "tools/playtest/Targets.h"

#include "platform/scene/Scenes.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiProbe.h"

namespace Velmor::Playtest::Targets {
namespace {

std::string IdOf(const Button& button)
{
    return button.Owner().Path();
}

bool PathEndsWith(const SceneObject& object, std::string_view end)
{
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

} // namespace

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
    for (const auto find : {&PointOfDebugButton, &PointOfButton, &PointOfObject})
        if (const std::optional<Vec2> point = find(target))
            return point;
    return std::nullopt;
}

} // namespace Velmor::Playtest::Targets
