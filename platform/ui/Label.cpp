#include "platform/ui/Label.h"

#include "platform/base/Text.h"
#include "platform/ui/paint/Painter.h"

namespace Platform {

void Label::Describe(Type<Label>& type)
{
    const auto styleField = [&]<class Value>(std::string_view name, Value TextStyle::* field) {
        type.Property(
            name, [field](Label& label) { return label._style.*field; },
            [field](Label& label, Value value) {
                label._style.*field = value;
                label._isShaped = false;
            });
    };
    type.Base<Graphic>();
    type.Field("text", &Label::_text);
    styleField("size", &TextStyle::size);
    styleField("minSize", &TextStyle::minSize);
    styleField("align", &TextStyle::align);
    styleField("bold", &TextStyle::bold);
    styleField("wrap", &TextStyle::wrap);
    styleField("rich", &TextStyle::rich);
    styleField("monospace", &TextStyle::monospace);
    styleField("lineSpacing", &TextStyle::lineSpacing);
    styleField("ellipsis", &TextStyle::ellipsis);
    type.Copied(&Label::_style);
    type.Field("fit", &Label::_fit);
    type.Field("outline", &Label::_outline);
    type.Field("outlineColor", &Label::_outlineColor);
    type.Method("SetText", &Label::SetText);
}

void Label::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    Changed();
}

void Label::SetStyle(const TextStyle& style)
{
    _style = style;
    Changed();
}

void Label::SetFontSize(float size)
{
    _style.size = size;
    Changed();
}

void Label::SetEllipsis(bool ellipsis)
{
    if (std::exchange(_style.ellipsis, ellipsis) != ellipsis)
        Changed();
}

void Label::Changed()
{
    _isShaped = false;
    if (_fit != Fit::None)
        GetBox().RequestLayout();
}

TextLayout& Label::Shaped()
{
    if (!_isShaped) {
        _layout.Shape(_text, _style);
        _isShaped = true;
        _laidOutIn.reset();
    }
    return _layout;
}

const TextLayout& Label::LaidOut()
{
    const Vec2 size = GetBox().Size();
    TextLayout& layout = Shaped();
    if (std::exchange(_laidOutIn, size) != size)
        layout.Arrange(size);
    return layout;
}

std::string Label::PlainText()
{
    return Text::ToUtf8(Shaped().Characters());
}

int Label::CharacterCount()
{
    return static_cast<int>(Shaped().Characters().size());
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint)
{
    const std::optional<Vec2> local = GetBox().ScreenToLocal(screenPoint);
    return local ? LaidOut().LinkAt(*local - GetBox().LocalRect().Min()) : std::nullopt;
}

void Label::Arrange()
{
    if (_fit == Fit::None)
        return;
    Box& box = GetBox();
    if (_fit == Fit::Width)
        box.FixSize(Horizontal, Shaped().Measure().x);
    else
        box.FixSize(Vertical, Shaped().Measure(box.Size().x).y);
    _laidOutIn.reset();
}

void Label::Paint(Painter& painter)
{
    const Rect box = GetBox().LocalRect();
    const std::optional<Rect> marksWithin = _style.ellipsis ? std::optional(box) : std::nullopt;
    painter.DrawText(LaidOut(), box.Min(), {GetColor(), _outline, _outlineColor, _visibleCharacters, marksWithin});
}

} // namespace Platform
