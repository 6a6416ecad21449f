/*
 * Paints a texture or a sprite into its box, whole, partly filled or tiled. `Paint` turns the fill
 * into cuts on the painter, and `PaintPicture` then draws the picture in its full place beneath
 * them, so that filling uncovers it and does not squeeze it. Without a picture, `PaintShape` draws
 * a plain rectangle, which a panel replaces with its styled plate.
 */
#include "platform/ui/Image.h"

#include "platform/content/ContentNode.h"
#include "platform/render/Texture.h"
#include "platform/ui/paint/Painter.h"

namespace Platform {
namespace {

constexpr float SmallestTile = 8;

/// Towards the side to which a hand at this share of the dial is turning.
Vec2 Clockwise(float turn)
{
    // At 0 the hand points up and moves right, (1, 0). At a quarter it points right and moves
    // down, (0, -1).
    return {std::cos(turn * 2 * Math::Pi), -std::sin(turn * 2 * Math::Pi)};
}

Rect FitInside(const Rect& rect, float aspect)
{
    // In a box of 200 by 100, an aspect of 1 gives a centred square of 100.
    const Vec2 half = Vec2(aspect, 1) * std::min(rect.height, rect.width / aspect) / 2.f;
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

} // namespace

void Image::Describe(Type<Image>& type)
{
    type.Base<Graphic>();
    type.Field("sprite", &Image::_sprite);
    type.Field("texture", &Image::_texture);
    type.Field("keepAspect", &Image::_keepAspect);
    type.Field("tile", &Image::_tile);
    type.Field("fill", &Image::_fill);
    type.Field("fillFrom", &Image::_fillFrom);
    type.Method("SetFill", &Image::SetFill);
}

void Image::Paint(Painter& painter)
{
    const Rect rect = GetBox().LocalRect();
    if (_fill >= 1)
        return PaintPicture(painter, rect);
    if (_fill <= 0)
        return;

    if (_fillFrom != FillFrom::Around) {
        constexpr Vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        // The fill's origin is the index, so the table has to keep the order of `FillFrom`.
        const Vec2 direction = directions[static_cast<int>(_fillFrom)];
        // In a box 200 wide with the direction (1, 0), a fill of 0.25 cuts 50 left of the centre
        // and keeps the left quarter.
        painter.KeepSide(rect.Center() + direction * rect.Size() * (_fill - 0.5f), -direction);
        return PaintPicture(painter, rect);
    }
    // Two cuts leave at most half the dial.
    for (float start = 0; start < _fill; start += 0.5f) {
        // Drops the cuts of the half before. A fill of 0.75 is painted as 0 to 0.5, and then as
        // 0.5 to 0.75.
        painter.KeepAll();
        painter.KeepSide(rect.Center(), Clockwise(start));
        painter.KeepSide(rect.Center(), -Clockwise(std::min(_fill, start + 0.5f)));
        PaintPicture(painter, rect);
    }
}

void Image::PaintPicture(Painter& painter, const Rect& rect)
{
    if (!_texture && !_sprite)
        return PaintShape(painter, rect);

    const auto paint = [&](const Rect& place) {
        if (_texture)
            painter.DrawTexture(place, *_texture, GetColor());
        else
            _sprite->Paint(painter, place, GetColor());
    };
    // A sprite may have no aspect. It then fills the box, or is tiled in squares.
    const std::optional<float> aspect =
        _texture ? static_cast<float>(_texture->Width()) / static_cast<float>(_texture->Height()) : _sprite->Aspect();
    if (_tile <= 0)
        return paint(_keepAspect && aspect ? FitInside(rect, *aspect) : rect);

    // The tile's size is its height. The lower limit also bounds the number of rows painted below.
    const Vec2 tile = Vec2(aspect.value_or(1), 1) * std::max(_tile, SmallestTile);
    // The tiles start at the bottom left, and the last ones may reach over the top and right
    // edges, where these cuts end them.
    painter.KeepSide(rect.Max(), {-1, 0});
    painter.KeepSide(rect.Max(), {0, -1});
    for (float y = rect.y; y < rect.Max().y; y += tile.y) {
        for (float x = rect.x; x < rect.Max().x; x += tile.x)
            paint({x, y, tile.x, tile.y});
    }
}

void Image::PaintShape(Painter& painter, const Rect& rect)
{
    painter.DrawPanel(rect, {.radius = 0}, GetColor());
}

void Panel::Describe(Type<Panel>& type)
{
    type.Base<Image>();
    type.Copied(&Panel::_style);
    type.Reader(&Panel::Read);
}

/// The style's fields stand among the panel's own.
void Panel::Read(Panel& panel, const ContentNode& node)
{
    // Anything but a map is read as a plain colour.
    if (!node.IsMap())
        return panel.SetColor(node.As<Color>());
    std::vector<ContentNode::Entry> ofStyle;
    std::vector<ContentNode::Entry> own;
    // A name that the style knows goes to the style alone.
    for (const ContentNode::Entry& entry : node.Entries())
        (TypeOf<PanelStyle>().FindMember(entry.first) ? ofStyle : own).push_back(entry);
    ReadMembers(Ref::To(panel._style), node.WithEntries(std::move(ofStyle)));
    ReadMembers(Ref::To(panel), node.WithEntries(std::move(own)));
}

void Panel::PaintShape(Painter& painter, const Rect& rect)
{
    painter.DrawPanel(rect, _style, GetColor());
}

} // namespace Platform
