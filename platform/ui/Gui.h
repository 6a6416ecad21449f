#pragma once

#include "platform/ui/Align.h"

#include <string>
#include <vector>

namespace Platform {

struct GuiStyle {
    static void Describe(Type<GuiStyle>& type);

    /// The size that the text needs without wrapping, and the height that it needs at a width.
    Vec2 Measure(std::string_view text) const;
    float HeightFor(std::string_view text, float width) const;

    /// In pixels.
    float fontSize = 16;
    Color color = Color::White;
    Align align = Align::TopLeft;
    bool bold = false;
    bool wrap = true;
    bool monospace = false;
};

/// The immediate-mode UI of developers' pages, for `DrawGui` hooks only. It lies over everything else, and touches on
/// its buttons, frames and scroll views do not reach the game. Rectangles are in pixels from the TOP left of the
/// screen, or of the open area or scroll view. Texts may hold tags.
namespace Gui {

void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});
/// True in the frame in which it is clicked. Its text shrinks to fit.
bool Button(const Rect& rect, std::string_view text, const GuiStyle& style = {.align = Align::Center});
/// A dark plate, with a centred text.
void Frame(const Rect& rect, std::string_view text = {});
/// A plate that lets touches through.
void Fill(const Rect& rect, Color color);

/// `position` is read and written. What follows is placed relative to the content's corner.
void BeginScroll(const Rect& view, Vec2& position, const Rect& content);
void EndScroll();

/// Inside an area, the `Flow` calls place themselves one below the other.
void BeginArea(const Rect& rect);
void EndArea();
/// Fills the rest of the area, and scrolls over whatever flows into it.
void BeginFlowScroll(Vec2& position);
/// A side of 0 is as long as the text needs.
void FlowLabel(std::string_view text, const GuiStyle& style = {}, Vec2 size = {});
/// These return the value as the player has left it.
bool FlowToggle(bool value, std::string_view text);
std::string FlowTextField(std::string_view text);

/// Both hold for what is drawn after them, until the frame ends.
void SetEnabled(bool enabled);
Color Tint();
void SetTint(Color tint);

void SetScrollBarWidth(float pixels);

/// An enabled button that showed in the last frame. One without a text takes that of a label on the same rectangle.
struct ShownButton {
    std::string text;
    /// In pixels from the BOTTOM left, as touches are.
    Vec2 point;
};
const std::vector<ShownButton>& ShownButtons();
const std::vector<std::string>& ShownTexts();

} // namespace Gui
} // namespace Platform
