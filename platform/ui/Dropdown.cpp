/*
 * Shows the chosen option in a label and, when clicked, builds a list of buttons under its own
 * object. `_list` is set while the list is open and prevents a second one; choosing a row,
 * touching the blocker, replacing the options or disabling the control takes it down.
 * `SetIndexSilently` keeps index and caption in step, and `SetIndex` adds the event.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Platform {
namespace {

constexpr int ListOrder = 30000;
/// Wide enough to lie under a touch anywhere on the screen.
constexpr float BlockerSide = 20000;

} // namespace

void Dropdown::Describe(Type<Dropdown>& type)
{
    type.Base<Control>();
    type.Field("options", &Dropdown::_options);
    type.Field("index", &Dropdown::_index);
    type.Field("onChanged", &Dropdown::OnChanged);
}

void Dropdown::Enabled()
{
    Control::Enabled();
    SetIndexSilently(_index);
}

void Dropdown::Disabled()
{
    Control::Disabled();
    Destroy(std::exchange(_list, {}));
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // The rows of an open list carry indices into the old options.
    Close();
    _options = std::move(options);
    SetIndexSilently(_index);
}

void Dropdown::SetIndex(int index)
{
    const int before = _index;
    SetIndexSilently(index);
    if (_index != before)
        OnChanged.Raise(_index);
}

void Dropdown::SetIndexSilently(int index)
{
    // With three options, 7 becomes 2 and -1 becomes 0.
    _index = _options.empty() ? 0 : Math::Clamp(index, 0, static_cast<int>(_options.size()) - 1);
    if (const Handle<Label> caption = GetComponentInChildren<Label>())
        caption->SetText(_options.empty() ? "" : _options[_index]);
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (AcceptsInput() && !_list && !_options.empty())
        Open();
}

void Dropdown::Open()
{
    _list = SceneObject::Create("List", &Owner());
    _list->AddComponent<Canvas>()->SetSortingOrder(ListOrder);

    const auto blocker = SceneObject::Create("Blocker", _list)->AddComponent<Button>();
    blocker->GetBox().SetSize(Vec2(BlockerSide));
    blocker->OnClick.Add(this, &Dropdown::Close);

    const Vec2 rowSize = GetBox().Size();
    const float rows = static_cast<float>(_options.size());
    const Rect onScreen = GetBox().ScreenRect();
    // `onScreen.y` is the room below in pixels: three rows of 100 need at least 300, or the list
    // opens upwards.
    const bool opensDown = onScreen.y >= onScreen.height * rows;
    const auto card = SceneObject::Create("Options", _list)->AddComponent<Panel>();
    card->Style().shadow = 24;
    // Measured from the control's top edge: three rows of 100 start 100 below it, or 300 above it
    // so that they end there.
    card->GetBox().PlaceFromEdge(Vertical, rowSize.y * (opensDown ? 1 : -rows), rowSize.y * rows);

    for (int i = 0; i < std::ssize(_options); ++i) {
        const auto label = SceneObject::Create(_options[i], &card->Owner())->AddComponent<Label>();
        label->SetStyle({.bold = i == _index});
        label->SetText(_options[i]);
        label->GetBox().PlaceFromEdge(Vertical, rowSize.y * static_cast<float>(i), rowSize.y);
        label->Owner().AddComponent<Button>()->OnClick.Add(this, [this, i] {
            // Closing first lets listeners to `OnChanged` find no open list.
            Close();
            SetIndex(i);
        });
    }
}

void Dropdown::Close()
{
    // Hides the list at once, whenever `Destroy` takes effect.
    if (_list)
        _list->SetActive(false);
    Destroy(std::exchange(_list, {}));
}

} // namespace Platform
