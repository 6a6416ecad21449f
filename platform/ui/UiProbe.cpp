/*
 * Answers what shows and what can be pressed from a list of items that is laid out afresh for each
 * query. Labels are judged by text, alpha and visible area; touch points are found by trying
 * samples, with the same list serving as targets and as obstacles.
 */
#include "platform/ui/UiProbe.h"

#include "platform/base/Text.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Gui.h"
#include "platform/ui/GuiFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiItems.h"

namespace Platform {
namespace {

constexpr float FaintestAlpha = 0.01f;

std::vector<UiItem> Items()
{
    std::vector<UiItem> items;
    UiItems::ForPointer(items);
    return items;
}

// An empty rectangle stands for faded out, so that HasArea turns down faded and masked items
// alike.
Rect ShownRect(const UiItem& item)
{
    return item.alpha < FaintestAlpha ? Rect{} : item.ScreenRect().Intersection(item.clip.bounds);
}

bool HasArea(const Rect& rect)
{
    return rect.width >= 1 && rect.height >= 1;
}

Handle<SceneObject> PressTargetAt(Vec2 point, std::span<const UiItem> items)
{
    const auto frontToBack = items | std::views::reverse;
    // The list runs back to front, so the reversed search stops at the frontmost item under the
    // point. The object pressed may differ from the one hit, and there is none where the
    // immediate-mode UI covers the point.
    const auto hit = std::ranges::find_if(
        frontToBack, [&](const UiItem& item) { return item.catchesPointer && item.Covers(point); });
    return hit == frontToBack.end() || GuiFrame::Covers(point) ? nullptr
                                                               : EventSystem::PressTargetOf(&hit->box->Owner());
}

std::optional<Vec2> TouchPointOf(const UiItem& item, std::span<const UiItem> items)
{
    SceneObject& object = item.box->Owner();
    const Handle<Control> control = object.GetComponent<Control>();
    const Rect shown = ShownRect(item);
    if (!EventSystem::Current() || !HasArea(shown) || (control && !control->AcceptsInput()))
        return std::nullopt;

    // The centre comes first, then the rest of the middle row. For an area of 200 by 100 at the
    // origin that is (100, 50), (50, 50), (150, 50), (8, 50), (192, 50), and then (100, 25).
    constexpr float shares[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    for (const float y : shares) {
        for (const float x : shares) {
            const Vec2 point = shown.Min() + shown.Size() * Vec2(x, y);
            if (PressTargetAt(point, items) == &object)
                return point;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<Handle<Label>> UiProbe::VisibleLabels()
{
    std::vector<Handle<Label>> labels;
    for (const UiItem& item : Items()) {
        auto* label = dynamic_cast<Label*>(item.graphic);
        if (label && label->Alpha() >= FaintestAlpha && HasArea(ShownRect(item)) && !Text::IsBlank(label->PlainText()))
            labels.push_back(label);
    }
    return labels;
}

std::vector<std::string> UiProbe::VisibleTexts()
{
    std::vector<std::string> texts;
    for (const Handle<Label>& label : VisibleLabels())
        texts.push_back(label->PlainText());
    texts.insert(texts.end(), Gui::ShownTexts().begin(), Gui::ShownTexts().end());
    return texts;
}

std::optional<Vec2> UiProbe::TouchPoint(SceneObject& object)
{
    const std::vector<UiItem> items = Items();
    const auto item = std::ranges::find(items, &object, [](const UiItem& one) { return &one.box->Owner(); });
    return item == items.end() ? std::nullopt : TouchPointOf(*item, items);
}

std::vector<UiProbe::ReachableButton> UiProbe::ReachableButtons()
{
    const std::vector<UiItem> items = Items();
    std::vector<ReachableButton> buttons;
    const Box* last = nullptr;
    for (const UiItem& item : items) {
        // An item with the same box as the one before is skipped, so a button whose graphic and
        // pointer handler are neighbours in the list is not reported twice.
        const Handle<Button> button =
            std::exchange(last, item.box) != item.box ? item.box->GetComponent<Button>() : nullptr;
        if (const std::optional<Vec2> point = button ? TouchPointOf(item, items) : std::nullopt)
            buttons.push_back({button, *point});
    }
    return buttons;
}

} // namespace Platform
