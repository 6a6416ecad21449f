/*
 * Looks a graphic up among the items on the screen, paints it alone into a draw list and measures
 * the vertices that come out. The item supplies the transform and the clip, so a graphic that is
 * not listed has no rectangle.
 */
#include "tests/support/Painted.h"

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiItems.h"
#include "platform/ui/paint/Painter.h"

using namespace Platform;

std::optional<Rect> PaintedRect(Graphic& graphic)
{
    std::vector<UiItem> items;
    UiItems::OnScreen(items);
    const auto item = std::ranges::find(items, &graphic, &UiItem::graphic);
    if (item == items.end())
        return std::nullopt;

    Painter painter;
    painter.Begin(Screen::Size());
    const float restScale = item->root->Space() == CanvasSpace::Screen ? item->root->ScaleFactor() : 0;
    painter.SetBrush({.toClip = item->toClip, .restScale = restScale, .clip = item->clip});
    graphic.Paint(painter);

    const std::vector<DrawList::Vertex>& vertices = painter.List().vertices;
    if (vertices.empty())
        return std::nullopt;
    // The box starts inside out, so that the first vertex sets both corners.
    Vec2 min(Math::Infinity);
    Vec2 max(-Math::Infinity);
    for (const DrawList::Vertex& vertex : vertices) {
        // From clip space to pixels: the division by w gives -1 to 1, then 0 to 1, then the
        // screen's size. On a screen 800 wide, 0.5 lands at 600.
        const Vec2 pixel = (Vec2(vertex.position) / vertex.position.w + 1.f) / 2.f * Screen::Size();
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::FromMinMax(min, max);
}
