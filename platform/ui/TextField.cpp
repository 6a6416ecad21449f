/*
 * Edits one line of UTF-8 text with a caret that counts whole characters, from 0 to the length of
 * the text. While editing, Tick first looks for a reason to stop, then applies the keys, then
 * refreshes. Refresh derives all that is seen from the text, the caret and the scroll: the label,
 * the caret's place and its blinking. Anything that changes those three must be followed by a
 * Refresh, and SetText keeps the caret within a text that has become shorter.
 */
#include "platform/ui/TextField.h"

#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"

namespace Platform {
namespace {

constexpr float SidePadding = 24;
constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;
constexpr float PlaceholderAlpha = 0.45f;

/// A copy of a field brings these along.
template <class T>
Handle<T> Part(SceneObject& parent, std::string name)
{
    // Looked for by name first, so that a copied field uses the parts it came with and gets no
    // second set.
    const Handle<SceneObject> found = parent.Find(name);
    return (found ? found : SceneObject::Create(std::move(name), &parent))->template GetOrAddComponent<T>();
}

} // namespace

void TextField::Describe(Type<TextField>& type)
{
    type.Base<Control>();
    type.Field("text", &TextField::_text);
    type.Field("placeholder", &TextField::_placeholder);
    type.Field("size", &TextField::_fontSize);
    type.Field("masked", &TextField::_masked);
    type.Field("onChanged", &TextField::OnChanged);
    type.Field("onEndEdit", &TextField::OnEndEdit);
}

void TextField::Created()
{
    Control::Created();
    const Handle<Mask> view = Part<Mask>(Owner(), "View");
    view->GetBox().StretchAlong(Horizontal, SidePadding, SidePadding);
    _label = Part<Label>(view->Owner(), "Text");
    _label->SetStyle({.size = _fontSize, .minSize = _fontSize, .align = Align::Left, .wrap = false, .rich = false});

    // As a child of the label, the caret slides along when the label is scrolled.
    const Handle<Image> caret = Part<Image>(_label->Owner(), "Caret");
    caret->SetColor(_label->GetColor().WithAlpha(1));
    _caretBox = &caret->GetBox();
    _caretBox->SetAnchor(Anchor::Left);
    _caretBox->SetSize({CaretWidth, _fontSize * 1.1f});
}

void TextField::Enabled()
{
    Control::Enabled();
    Refresh();
}

void TextField::Disabled()
{
    Control::Disabled();
    // Ends the edit without raising OnEndEdit; the Refresh in Enabled then hides the caret.
    _isEditing = false;
}

void TextField::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    _caret = std::min(_caret, Text::Length(_text));
    Refresh();
    OnChanged.Raise(_text);
}

void TextField::ResetView()
{
    _caret = 0;
    _scroll = 0;
    Refresh();
}

void TextField::BeginEditing()
{
    _isEditing = true;
    _caret = Text::Length(_text);
    _lastEditTime = Clock::UnscaledTime();
    Refresh();
}

void TextField::EndEditing()
{
    // The flag is down before the listeners run, so one that calls EndEditing again does not raise
    // the event twice.
    if (!std::exchange(_isEditing, false))
        return;
    ResetView();
    OnEndEdit.Raise(_text);
}

void TextField::OnPointerDown(const PointerEvent& event)
{
    if (!AcceptsInput())
        return;
    const std::optional<Vec2> local = _label->GetBox().ScreenToLocal(event.position);
    // BeginEditing puts the caret at the end, which may scroll the view. The old scroll is put
    // back below, so that the text stays still under the finger.
    const float scroll = _scroll;
    BeginEditing();
    if (!local || _text.empty())
        return;
    const float x = local->x - _label->GetBox().LocalRect().x;
    // Steps back while the finger is left of the middle of the character before the caret. With
    // edges at 0, 20, 40 and 60 and a finger at 27, it passes the middles 50 and 30 and stops at
    // 20, the nearest edge.
    while (_caret > 0 && (WidthUpTo(_caret - 1) + WidthUpTo(_caret)) / 2 > x)
        --_caret;
    _scroll = scroll;
    Refresh();
}

void TextField::Tick()
{
    if (!_isEditing)
        return;
    const bool isTouchedElsewhere = Input::WasMousePressed() && !GetBox().ScreenRect().Contains(Input::MousePosition());
    if (isTouchedElsewhere || Input::WasKeyPressed(Key::Enter) || Input::WasKeyPressed(Key::Escape) || !AcceptsInput())
        return EndEditing();
    ApplyKeys();
    Refresh();
}

void TextField::ApplyKeys()
{
    // The caret indexes characters, which in UTF-8 may be several bytes long, so the edits are
    // made on UTF-32.
    std::u32string text = Text::ToUtf32(_text);
    const size_t caretBefore = _caret;
    if (Input::WasKeyTyped(Key::Backspace) && _caret > 0)
        text.erase(--_caret, 1);
    // At the end of the text this erases nothing; a caret beyond it would throw.
    if (Input::WasKeyTyped(Key::Delete))
        text.erase(_caret, 1);
    if (Input::WasKeyTyped(Key::Left) && _caret > 0)
        --_caret;
    if (Input::WasKeyTyped(Key::Right) && _caret < text.size())
        ++_caret;
    if (Input::WasKeyTyped(Key::Home))
        _caret = 0;
    if (Input::WasKeyTyped(Key::End))
        _caret = text.size();
    for (const char32_t character : Text::ToUtf32(Input::TypedText())) {
        // Leaves out control characters such as tabs and line breaks.
        if (character >= ' ')
            text.insert(_caret++, 1, character);
    }

    if (_caret != caretBefore)
        _lastEditTime = Clock::UnscaledTime();
    SetText(Text::ToUtf8(text));
}

float TextField::WidthUpTo(size_t character) const
{
    const TextLayout& layout = _label->LaidOut();
    float width = 0;
    for (const TextLayout::Glyph& glyph : layout.Glyphs())
        width += static_cast<size_t>(glyph.character) < character ? glyph.advance : 0;
    return width * layout.FontSize();
}

void TextField::Refresh()
{
    if (!_label)
        return;
    // One dot for each character keeps the indexes that WidthUpTo compares the same as in the
    // text.
    const std::string shown = _masked ? Text::ToUtf8(std::u32string(Text::Length(_text), U'•')) : _text;
    _label->SetText(_text.empty() ? _placeholder : shown);
    _label->SetAlpha(_text.empty() ? PlaceholderAlpha : 1);

    const float caret = WidthUpTo(_caret);
    const float room = _label->GetBox().Size().x - CaretWidth;
    // Scrolls just far enough to show the caret. With room for 300 and the caret at 350, the
    // scroll becomes 50; when the caret then goes back to 20, it drops to 20.
    _scroll = Math::Clamp(std::max(_scroll, caret - room), 0.f, caret);
    _label->GetBox().SetAnchoredPosition({-_scroll, 0});
    _caretBox->SetAnchoredPosition({caret, 0});
    // Counted from the last edit, so the caret is lit for the first half second after it has
    // moved.
    const bool isLit = std::fmod(Clock::UnscaledTime() - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2;
    _caretBox->Owner().SetActive(_isEditing && isLit);
}

} // namespace Platform
