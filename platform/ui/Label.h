#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/text/TextLayout.h"

namespace Platform {

/// Which of a label's sides follows its text.
enum class Fit { None, Width, Height };

/// Rich text in a box: navy, centred, wrapped, and shrunk until it fits. docs/ui.md lists the tags.
class Label : public Graphic, public ILayout {
public:
    static void Describe(Type<Label>& type);

    Label() : Graphic(Color::FromRgb(0x1B3A57), false) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// Without its tags.
    std::string PlainText();

    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    /// Whether what does not fit ends in an ellipsis, as `TextStyle::ellipsis` says.
    void SetEllipsis(bool ellipsis);

    /// Tags do not count.
    int CharacterCount();
    /// Only so many characters show, in the places that they have in the whole text.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }

    /// The id of the link under a pixel.
    std::optional<std::string> LinkAt(Vec2 screenPoint);

    /// The text as it lies in the box now.
    const TextLayout& LaidOut();

    void Paint(Painter& painter) override;
    void Arrange() override;

private:
    void Changed();
    TextLayout& Shaped();

    std::string _text;
    TextStyle _style;
    Fit _fit = Fit::None;
    float _outline = 0;
    Color _outlineColor = Color::FromRgb(0x1B3A57);
    int _visibleCharacters = std::numeric_limits<int>::max();

    TextLayout _layout;
    bool _isShaped = false;
    std::optional<Vec2> _laidOutIn;
};

} // namespace Platform
