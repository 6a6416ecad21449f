/*
 * Paints the UI of the world and of the screen through one shared painter. Each pass gathers its
 * items into a shared list, and Draw runs the paint function to build a draw list and then submits
 * it. The list of items is refilled before each pass, and must stay unchanged while Draw runs, as
 * painting may happen twice.
 */
#include "platform/ui/paint/UiPass.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GuiFrame.h"
#include "platform/ui/UiItems.h"
#include "platform/ui/paint/Painter.h"

namespace Platform {
namespace {

Painter painter;
std::vector<UiItem> items;

void PaintItems()
{
    const Canvas* root = nullptr;
    float restScale = 0;
    for (const UiItem& item : items) {
        // The scale is worked out again only when the root differs from that of the item before.
        if (std::exchange(root, item.root) != item.root)
            restScale = root->Space() == CanvasSpace::Screen ? root->ScaleFactor() : 0;
        Graphic& graphic = *item.graphic;
        if (item.alpha <= 0)
            continue;
        const Color tint = graphic.Shade().WithAlpha(graphic.Shade().a * item.alpha);
        painter.SetBrush(
            {item.toClip, restScale, item.clip, root->IsOccluded(), tint, graphic.Grey(), graphic.Silhouette()});
        graphic.Paint(painter);
    }
}

void Draw(Vec2 pixelSize, void (*paint)())
{
    DrawList::ForgetLostAtlas(painter.GetAtlas());
    painter.Begin(pixelSize);
    paint();
    // Clearing the atlas makes the texture coordinates already in the list useless, so the list is
    // started again and everything is painted anew. The second time, only tiles that this picture
    // needs take up room.
    if (painter.GetAtlas().IsFull()) {
        painter.GetAtlas().Clear();
        painter.Begin(pixelSize);
        paint();
    }
    painter.List().Draw(painter.GetAtlas());
}

} // namespace

void UiPass::DrawWorld(Camera& camera)
{
    UiItems::SeenBy(camera, items);
    Draw(camera.PixelSize(), &PaintItems);
}

void UiPass::DrawScreen()
{
    // A paused window is drawn again when it is resized, without a frame.
    Canvas::LayOutAll();
    UiItems::OnScreen(items);
    Draw(Screen::Size(), [] {
        PaintItems();
        GuiFrame::Paint(painter);
    });
}

} // namespace Platform
