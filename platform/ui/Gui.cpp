/*
 * Lays out the immediate-mode UI with Dear ImGui, but paints its texts and plates with the
 * platform's own painter. `GuiFrame::Run` empties the last frame's lists and calls the hooks, and
 * the first call that draws begins the library's frame. The calls place the library's cursor, add
 * its items and leave pieces in its draw list, which `GuiFrame::Paint` walks afterwards in order.
 * They share one `state`, whose covered rectangles, buttons and texts last until the next `Run`
 * and answer the questions asked in between.
 */
#include "platform/ui/Gui.h"

#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/ui/GuiFrame.h"
#include "platform/ui/paint/Painter.h"
#include "platform/ui/text/Font.h"

#include <deque>
#include <imgui.h>
#include <stdexcept>

namespace Platform {
namespace {

constexpr float FieldFontSize = 18;
constexpr float SmallestButtonFont = 8;
constexpr float ButtonPadding = 4;
constexpr float Rounding = 6;
// Room for typing on top of the text that a field already holds, so it bounds what one frame can
// add and not the whole length.
constexpr size_t LongestFieldText = 1024;
constexpr Color ButtonColor = Color::FromRgb(0x2F5F8A);
constexpr Color HeldButtonColor = Color::FromRgb(0x1B3A57);
constexpr Color FrameColor = Color::FromBytes(10, 22, 36, 225);

/// Texts and plates go through the painter, for its tags, emoji and sharp edges. The library's list keeps their place.
struct Piece {
    /// From the bottom left.
    Rect rect;
    // With the tint already multiplied in.
    Color color;
    // Without one, the piece is a plate.
    std::optional<TextLayout> text;
};

// The context and the scroll bar's width last from frame to frame. `Run` empties the lists, and
// sets the tint, the ids and the enabled flag back before the hooks.
struct State {
    std::unique_ptr<ImGuiContext, decltype([](ImGuiContext* context) { ImGui::DestroyContext(context); })> context;
    bool isInHooks = false;
    // Stays set after `Run`, to tell `Paint` that there is a finished frame to show.
    bool hasBegun = false;
    int openViews = 0;
    int nextId = 0;
    /// Where a rectangle's (0, 0) lies in the content of each open view.
    std::vector<Vec2> origins;
    bool isEnabled = true;
    Color tint = Color::White;
    float scrollBarWidth = 14;

    // The draw lists point at these pieces until they are painted. A deque does not move its
    // elements when one is added at the end, as a vector would.
    std::deque<Piece> pieces;
    // Where the UI takes touches, in pixels from the bottom left.
    std::vector<Rect> covered;
    std::vector<std::string> texts;
    std::vector<Gui::ShownButton> buttons;
    // Where the last enabled button in view was placed, for a label that may name it.
    Rect lastButtonRect;
} state;

ImVec2 ToIm(Vec2 vector)
{
    return {vector.x, vector.y};
}
Vec2 FromIm(ImVec2 vector)
{
    return {vector.x, vector.y};
}

/// Between the library's corners, from the top, and a rectangle from the bottom.
Rect Flipped(ImVec2 min, ImVec2 max)
{
    // On a screen 1000 pixels high, the corners (10, 20) and (110, 60) give a rectangle at (10,
    // 940), 100 wide and 40 high.
    return {min.x, Screen::Size().y - max.y, max.x - min.x, max.y - min.y};
}

Rect VisiblePart(const Rect& rect)
{
    const ImDrawList* list = ImGui::GetWindowDrawList();
    return rect.Intersection(Flipped(list->GetClipRectMin(), list->GetClipRectMax()));
}

TextLayout Shape(std::string_view text, const GuiStyle& style, bool shrinks)
{
    // A style may ask for a size of zero or less, which becomes one pixel. Where shrinking is not
    // wanted, the smallest size equals the size itself.
    const float size = std::max(style.fontSize, 1.f);
    TextLayout layout;
    layout.Shape(text, {.size = size,
                        .minSize = shrinks ? SmallestButtonFont : size,
                        .align = style.align,
                        .bold = style.bold,
                        .wrap = style.wrap,
                        .monospace = style.monospace});
    return layout;
}

// The library's key map holds indices into its array of held keys. The platform's own key values
// serve as these indices, here and in `FeedInput`.
constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},        {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter},    {ImGuiKey_Escape, Key::Escape},    {ImGuiKey_A, Key::A},
    {ImGuiKey_Space, Key::Space},
};

void CreateContext()
{
    state.context.reset(ImGui::CreateContext());
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name, the library does not save its windows' layout to disk.
    io.IniFilename = nullptr;
    // Only for what the library draws by itself, such as the contents of a text field. The other
    // texts are pieces.
    io.Fonts->AddFontFromFileTTF(Font::FileOf(Font::Get(Font::Face::Monospace).GetFace()), FieldFontSize);
    io.Fonts->Build();
    for (const auto& [theirs, ours] : EditingKeys)
        io.KeyMap[theirs] = static_cast<int>(ours);

    ImGuiStyle& style = ImGui::GetStyle();
    // Without padding or a border, the cursor's (0, 0) is the very corner of the window, which
    // `MoveTo` counts on.
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = Rounding;
    style.FramePadding = {6, 5};
}

void FeedInput()
{
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToIm(Screen::Size());
    // The library needs a time step above zero, which a frame without elapsed time would not give.
    io.DeltaTime = std::max(Clock::UnscaledDeltaTime(), 0.001f);
    // The library counts from the top, the platform's input from the bottom.
    io.MousePos = {Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y};
    io.MouseDown[0] = Input::IsMouseHeld();
    io.MouseWheel = Input::Wheel();
    io.KeyCtrl = Input::IsKeyHeld(Key::Control);
    io.KeyShift = Input::IsKeyHeld(Key::Shift);
    for (const auto& [theirs, ours] : EditingKeys)
        io.KeysDown[static_cast<int>(ours)] = Input::IsKeyHeld(ours);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

/// Every call that draws starts with this.
void Begin()
{
    // Outside the hooks there is no frame to draw into, and `Run` would not close one that began
    // there.
    if (!state.isInHooks)
        throw std::logic_error("The immediate-mode UI can only be used from DrawGui");
    if (state.hasBegun)
        return;
    if (!state.context)
        CreateContext();
    // Set once the context stands. If creating it throws, `Run` and `Paint` see no frame and leave
    // the library alone.
    state.hasBegun = true;
    FeedInput();
    ImGui::GetStyle().ScrollbarSize = state.scrollBarWidth;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ToIm(Screen::Size()));
    // One bare window over the whole screen holds everything, so that its coordinates are the
    // screen's.
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
    // The bottom entry belongs to the screen itself. Each open view adds its own on top.
    state.origins.assign(1, {});
}

/// Items are told apart by the order in which they are drawn.
std::string NextId()
{
    // The library hides a label after the two signs and uses it as an id. When a new item appears
    // in front of a held button, that button's id goes from 3 to 4 and the library no longer knows
    // it as held, so the order should stay steady while something is pressed.
    return "##" + std::to_string(state.nextId++);
}

void MoveTo(const Rect& rect)
{
    Begin();
    // The cursor counts from the start of the view's content, and scrolls with it. In a content
    // that starts at (100, 50), a rectangle at (110, 70) goes to (10, 20).
    ImGui::SetCursorPos(ToIm(rect.Min() - state.origins.back()));
}

// Leaves the cursor where the item before has put it, which is how the flow calls come to lie one
// below the other.
void MoveOn()
{
    Begin();
}

Rect AtCursor(Vec2 size)
{
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    return Flipped(corner, ToIm(FromIm(corner) + size));
}

void AddPiece(Piece piece)
{
    // Multiplied in now, so that a later `SetTint` does not reach what is already drawn.
    piece.color = piece.color * state.tint;
    // The callback does nothing. It marks the piece's place among the library's own triangles,
    // together with the clipping in force here, and carries the piece's address to `Paint`.
    ImGui::GetWindowDrawList()->AddCallback([](const ImDrawList*, const ImDrawCmd*) {},
                                            &state.pieces.emplace_back(std::move(piece)));
}

/// Returns the text without its tags, or nothing when it is out of view.
std::string AddText(const Rect& rect, std::string_view text, const GuiStyle& style, bool shrinks)
{
    if (text.empty() || VisiblePart(rect).Size() == Vec2())
        return {};
    TextLayout layout = Shape(text, style, shrinks);
    layout.Arrange(rect.Size());
    // Reads the characters before the layout is moved into the piece below.
    state.texts.push_back(Text::ToUtf8(layout.Characters()));
    AddPiece({rect, style.color, std::move(layout)});
    return state.texts.back();
}

bool AddButton(Vec2 size, std::string_view text, const GuiStyle& style)
{
    const Rect rect = AtCursor(size);
    // The library refuses an item without a size, hence the one pixel. The item is added even when
    // the button is disabled or out of view, so that the ids and the flow stay the same.
    const bool isClicked = ImGui::InvisibleButton(NextId().c_str(), ToIm(glm::max(size, 1.f))) && state.isEnabled;
    const Rect visible = VisiblePart(rect);
    if (visible.width <= 0 || visible.height <= 0)
        return false;

    // Asks about the library's latest item, so no other item may come between it and the button
    // above.
    AddPiece({rect, ImGui::IsItemActive() && state.isEnabled ? HeldButtonColor : ButtonColor});
    std::string shown = AddText(Insets{ButtonPadding, 0, ButtonPadding, 0}.Shrink(rect), text, style, true);
    // A disabled button still keeps touches from the game, though it is not listed as shown.
    state.covered.push_back(visible);
    if (state.isEnabled) {
        // The centre of the part in view, so that a touch there meets a button that is half
        // scrolled away.
        state.buttons.push_back({std::move(shown), visible.Center()});
        state.lastButtonRect = rect;
    }
    return isClicked;
}

void OpenView(Vec2 size, Vec2 origin, ImGuiWindowFlags flags)
{
    // The result is ignored on purpose: the library wants the matching end even when the view is
    // clipped away.
    ImGui::BeginChild(NextId().c_str(), ToIm(size), false, flags | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav);
    ++state.openViews;
    state.origins.push_back(origin);
}

void OpenScroll(Vec2 size, Vec2 origin, Vec2& position)
{
    OpenView(size, origin, ImGuiWindowFlags_HorizontalScrollbar);
    state.covered.push_back(
        Flipped(ImGui::GetWindowPos(), ToIm(FromIm(ImGui::GetWindowPos()) + FromIm(ImGui::GetWindowSize()))));

    // A position other than the one handed out last time is the caller's wish.
    ImGuiStorage& stored = *ImGui::GetStateStorage();
    // The view's own storage keeps the position handed out last, and starts at zero. A caller that
    // passes (0, 120) back unchanged gets the present scroll, say (0, 150) after a turn of the
    // wheel. One that passes (0, 0) instead scrolls to the top.
    if (position != Vec2(stored.GetFloat(1), stored.GetFloat(2))) {
        ImGui::SetScrollX(position.x);
        ImGui::SetScrollY(position.y);
    } else {
        position = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    }
    stored.SetFloat(1, position.x);
    stored.SetFloat(2, position.y);
}

void CloseView()
{
    // Counts only the views opened here, so a stray end cannot close the window that `Begin`
    // opened. Areas and scroll views are not told apart.
    if (state.openViews == 0)
        throw std::logic_error("There is no open area or scroll view to end");
    ImGui::EndChild();
    --state.openViews;
    state.origins.pop_back();
}

Bitmap FontBitmap()
{
    unsigned char* coverage = nullptr;
    Vec2i size;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    Bitmap bitmap(size);
    // The library gives one byte of coverage for each pixel, which goes into every channel.
    for (size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i].fill(coverage[i]);
    return bitmap;
}

void PaintTriangles(Painter& painter, const ImDrawList& list, const ImDrawCmd& command)
{
    const Rect font = painter.GetAtlas().Get({Atlas::Kind::GuiFont}, &FontBitmap).area;
    for (unsigned i = 0; i < command.ElemCount; i += 3) {
        Painter::Point points[3];
        for (unsigned corner = 0; corner < 3; ++corner) {
            const ImDrawVert& vertex = list.VtxBuffer[list.IdxBuffer[static_cast<int>(command.IdxOffset + i + corner)]];
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            // The library's texture coordinates run from 0 to 1 over its font, which is only a
            // part of the atlas. With the font at (256, 0) and 512 by 64 large, (0.5, 0.5) becomes
            // the pixel (512, 32), which is then divided by the atlas's side.
            points[corner] = {{vertex.pos.x, Screen::Size().y - vertex.pos.y},
                              (font.Min() + FromIm(vertex.uv) * font.Size()) / float{Atlas::Side},
                              {color.x, color.y, color.z, color.w}};
        }
        painter.DrawConvex(points);
    }
}

bool FlowButton(std::string_view text)
{
    MoveOn();
    const GuiStyle style{.align = Align::Center};
    // Adds 24 pixels to the width and 8 to the height, so a text of 50 by 20 gets a button of 74
    // by 28.
    return AddButton(style.Measure(text) + Vec2(6, 2) * ButtonPadding, text, style);
}

} // namespace

void GuiFrame::Run()
{
    // Cleared before the early return, so that a page that has gone covers nothing any more. With
    // the flag down, `Paint` does not follow the old draw lists to pieces that no longer exist.
    state.hasBegun = false;
    state.pieces.clear();
    state.covered.clear();
    state.texts.clear();
    state.buttons.clear();
    if (!FrameLoop::HasGui())
        return;

    state.nextId = 0;
    state.isEnabled = true;
    state.tint = Color::White;
    state.isInHooks = true;
    FrameLoop::DrawGui();
    state.isInHooks = false;
    if (!state.hasBegun)
        return;

    // A hook that threw has left its views open.
    while (state.openViews > 0)
        CloseView();
    ImGui::End();
    // Finishes the draw data that `Paint` reads.
    ImGui::Render();
}

void GuiFrame::Paint(Painter& painter)
{
    if (!state.hasBegun)
        return;
    // Takes pixels from the bottom left to the range from -1 to 1: on a screen 1920 wide, 960
    // becomes 0.
    const Mat4 toClip = Math::Compose({-1, -1, 0}, Math::Identity, {2.f / Screen::Size(), 1});
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            painter.SetBrush({toClip, 1, {Flipped({clip.x, clip.y}, {clip.z, clip.w})}});
            // `AddPiece` is what adds callbacks to these lists, so the data of one is a piece.
            const auto* piece = command.UserCallback ? static_cast<const Piece*>(command.UserCallbackData) : nullptr;
            if (!piece)
                PaintTriangles(painter, *list, command);
            else if (piece->text)
                painter.DrawText(*piece->text, piece->rect.Min(), {piece->color});
            else
                painter.DrawPanel(piece->rect, {.radius = Rounding}, piece->color);
        }
    }
}

bool GuiFrame::Covers(Vec2 screenPoint)
{
    return std::ranges::any_of(state.covered, [&](const Rect& rect) { return rect.Contains(screenPoint); });
}

bool GuiFrame::CoversScreen()
{
    // Within a pixel, as the frame is clipped to the display.
    return std::ranges::any_of(state.covered, [](const Rect& rect) {
        // A single rectangle has to do it. On a screen of 1920 by 1080, one from (1, 1) to (1919,
        // 1079) still counts, but two halves side by side do not.
        return glm::all(glm::lessThanEqual(rect.Min(), Vec2(1))) &&
               glm::all(glm::greaterThanEqual(rect.Max(), Screen::Size() - 1.f));
    });
}

void GuiStyle::Describe(Type<GuiStyle>& type)
{
    type.Field("fontSize", &GuiStyle::fontSize);
    type.Field("color", &GuiStyle::color);
    type.Field("align", &GuiStyle::align);
    type.Field("bold", &GuiStyle::bold);
    type.Field("wrap", &GuiStyle::wrap);
    type.Field("monospace", &GuiStyle::monospace);
}

Vec2 GuiStyle::Measure(std::string_view text) const
{
    // Rounded up, so that a label given exactly this width, as in `FlowLabel`, has room for its
    // text on one line.
    return glm::ceil(Shape(text, *this, false).Measure());
}

float GuiStyle::HeightFor(std::string_view text, float width) const
{
    return std::ceil(Shape(text, *this, false).Measure(width).y);
}

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style)
{
    MoveTo(rect);
    const Rect placed = AtCursor(rect.Size());
    // Only the latest button in the list can be named, and only while its text is empty. The label
    // then shrinks as the button's own text would.
    const bool namesButton =
        !state.buttons.empty() && state.buttons.back().text.empty() && placed == state.lastButtonRect;
    std::string shown = AddText(placed, text, style, namesButton);
    if (namesButton)
        state.buttons.back().text = std::move(shown);
}

bool Gui::Button(const Rect& rect, std::string_view text, const GuiStyle& style)
{
    MoveTo(rect);
    return AddButton(rect.Size(), text, style);
}

void Gui::Frame(const Rect& rect, std::string_view text)
{
    MoveTo(rect);
    const Rect placed = AtCursor(rect.Size());
    AddPiece({placed, FrameColor});
    AddText(placed, text, {.align = Align::Center}, true);
    state.covered.push_back(VisiblePart(placed));
}

void Gui::Fill(const Rect& rect, Color color)
{
    MoveTo(rect);
    AddPiece({AtCursor(rect.Size()), color});
}

void Gui::BeginScroll(const Rect& view, Vec2& position, const Rect& content)
{
    MoveTo(view);
    // Has to come before the view is opened. A size of 0 would make the library measure the
    // content by itself, hence the one pixel.
    ImGui::SetNextWindowContentSize(ToIm(glm::max(content.Size(), 1.f)));
    OpenScroll(glm::max(view.Size(), 1.f), content.Min(), position);
}

void Gui::BeginFlowScroll(Vec2& position)
{
    MoveOn();
    // A size of zero makes the library fill what is left of the open view.
    OpenScroll({}, {}, position);
}

void Gui::BeginArea(const Rect& rect)
{
    MoveTo(rect);
    // At least one pixel, since a zero would stretch the area over the rest of the view. Unlike a
    // scroll view, an area covers nothing by itself.
    OpenView(glm::max(rect.Size(), 1.f), {}, ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
}

void Gui::EndScroll()
{
    CloseView();
}
void Gui::EndArea()
{
    CloseView();
}

void Gui::FlowLabel(std::string_view text, const GuiStyle& style, Vec2 size)
{
    MoveOn();
    // The width is settled first, as the height depends on how the text wraps in it.
    if (size.x <= 0)
        size.x = style.Measure(text).x;
    if (size.y <= 0)
        size.y = style.HeightFor(text, size.x);
    AddText(AtCursor(size), text, style, false);
    // A piece does not move the library's cursor. This empty item takes up its space in the flow.
    ImGui::Dummy(ToIm(size));
}

bool Gui::FlowToggle(bool value, std::string_view text)
{
    return FlowButton((value ? "[x] " : "[ ] ") + std::string(text)) ? !value : value;
}

std::string Gui::FlowTextField(std::string_view text)
{
    MoveOn();
    std::string buffer(text);
    // The library edits the buffer in place. The added bytes are zeros, which end the text and
    // leave room to type.
    buffer.resize(text.size() + LongestFieldText);
    // A negative width stretches the field towards the right edge.
    ImGui::SetNextItemWidth(-1);
    const bool isEdited = ImGui::InputText(NextId().c_str(), buffer.data(), buffer.size(),
                                           state.isEnabled ? 0 : ImGuiInputTextFlags_ReadOnly);
    state.covered.push_back(VisiblePart(Flipped(ImGui::GetItemRectMin(), ImGui::GetItemRectMax())));
    // Cuts the buffer at the first zero, without the spare room.
    return isEdited ? std::string(buffer.c_str()) : std::string(text);
}

void Gui::SetEnabled(bool enabled)
{
    state.isEnabled = enabled;
}
Color Gui::Tint()
{
    return state.tint;
}
void Gui::SetTint(Color tint)
{
    state.tint = tint;
}
void Gui::SetScrollBarWidth(float pixels)
{
    // Read when a frame begins, so a change made after the first drawing call shows in the next
    // frame.
    state.scrollBarWidth = std::max(pixels, 1.f);
}
const std::vector<Gui::ShownButton>& Gui::ShownButtons()
{
    return state.buttons;
}
const std::vector<std::string>& Gui::ShownTexts()
{
    return state.texts;
}

} // namespace Platform
