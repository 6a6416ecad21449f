#include "platform/ui/Layouts.h"

namespace Platform {
namespace {

/// The length that an item asks for along an axis. One that grows starts from its minimum.
float WantedLength(Box& box, int axis, bool mayGrow)
{
    const Handle<LayoutItem> item = box.GetComponent<LayoutItem>();
    if (!item)
        return box.Size()[axis];
    const float preferred = item->PreferredSize()[axis];
    const float length = preferred > 0 || (mayGrow && item->Grow() > 0) ? preferred : box.Size()[axis];
    return std::max(length, item->MinSize()[axis]);
}

float GrowthOf(Box& box)
{
    const Handle<LayoutItem> item = box.GetComponent<LayoutItem>();
    return item ? item->Grow() : 0;
}

float ShrinkageOf(Box& box)
{
    const Handle<LayoutItem> item = box.GetComponent<LayoutItem>();
    return item ? item->Shrink() : 0;
}

float LeastLength(Box& box, int axis)
{
    const Handle<LayoutItem> item = box.GetComponent<LayoutItem>();
    return item ? item->MinSize()[axis] : 0;
}

} // namespace

void LayoutItem::Describe(Type<LayoutItem>& type)
{
    type.Field("size", &LayoutItem::_preferredSize);
    type.Field("minSize", &LayoutItem::_minSize);
    type.Field("grow", &LayoutItem::_grow);
    type.Field("shrink", &LayoutItem::_shrink);
    type.Field("ignore", &LayoutItem::_ignore);
}

void LayoutItem::SetPreferredSize(Vec2 size)
{
    if (std::exchange(_preferredSize, size) != size)
        GetBox().RequestLayout();
}

void LayoutItem::SetMinSize(Vec2 size)
{
    if (std::exchange(_minSize, size) != size)
        GetBox().RequestLayout();
}

void Layout::Describe(Type<Layout>& type)
{
    type.Field("padding", &Layout::_padding);
    type.Field("align", &Layout::_align);
    type.Field("fit", &Layout::_fit);
}

void Layout::Arrange()
{
    std::vector<Box*> items = std::move(_items);
    items.clear();
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const SceneObject& child = Owner().Child(i);
        const Handle<Box> box = child.IsActive() ? child.GetComponent<Box>() : nullptr;
        const Handle<LayoutItem> item = child.GetComponent<LayoutItem>();
        if (box && !(item && item->IsIgnored()))
            items.push_back(box.Get());
    }
    ArrangeItems(items);
    _items = std::move(items);
}

float Layout::StartOffset(int axis, float length) const
{
    const float spare = GetBox().Size()[axis] - _padding.Total()[axis] - length;
    const Vec2 share = PointOf(_align);
    return axis == Horizontal ? _padding.left + spare * share.x : _padding.top + spare * (1 - share.y);
}

void Layout::FitAround(int axis, float length)
{
    if (_fit)
        GetBox().FixSize(axis, length + _padding.Total()[axis]);
}

void LineLayout::Describe(Type<LineLayout>& type)
{
    type.Base<Layout>();
    type.Field("spacing", &LineLayout::_spacing);
    type.Field("fitMargin", &LineLayout::_fitMargin);
}

void LineLayout::Created()
{
    Layout::Created();
    // A box of fixed size hears nothing of its parent's changes, and the room depends on them.
    if (const Handle<Box> above = _fitMargin ? Box::Above(Owner()) : nullptr)
        above->OnResized.Add(this, &LineLayout::RoomChanged);
}

void LineLayout::SetFitMargin(float margin)
{
    if (!_fitMargin || *_fitMargin == margin)
        return;
    _fitMargin = margin;
    GetBox().RequestLayout();
}

std::optional<float> LineLayout::Room()
{
    if (!Fits() || !_fitMargin)
        return std::nullopt;
    return GetBox().ParentRect().Size()[_axis] - 2 * *_fitMargin - Padding().Total()[_axis];
}

void LineLayout::ArrangeItems(std::span<Box* const> items)
{
    const int across = 1 - _axis;
    const Insets& padding = Padding();
    float length = items.empty() ? 0 : -_spacing;
    float growth = 0;
    float shrinkage = 0;
    for (Box* item : items) {
        if (!item->IsStretched(across)) {
            const float breadth = WantedLength(*item, across, false);
            item->PlaceFromEdge(across, StartOffset(across, breadth), breadth);
        } else if (across == Horizontal) {
            item->StretchAlong(across, padding.left, padding.right);
        } else {
            item->StretchAlong(across, padding.bottom, padding.top);
        }
        item->LayOutNow();
        length += WantedLength(*item, _axis, true) + _spacing;
        growth += GrowthOf(*item);
        shrinkage += ShrinkageOf(*item);
    }
    const std::optional<float> room = shrinkage > 0 ? Room() : std::nullopt;
    const float shortfall = room ? std::max(0.f, length - std::max(0.f, *room)) : 0;
    // What an item gives up of its length: its share of the shortfall, down to its minimum.
    const auto cutOf = [&](Box& item) {
        const float share = shortfall > 0 ? shortfall * ShrinkageOf(item) / shrinkage : 0;
        return std::clamp(WantedLength(item, _axis, true) - LeastLength(item, _axis), 0.f, share);
    };
    for (Box* item : items)
        length -= cutOf(*item);
    FitAround(_axis, length);

    const float spare = growth > 0 ? std::max(0.f, GetBox().Size()[_axis] - padding.Total()[_axis] - length) : 0;
    float offset = StartOffset(_axis, length + spare);
    for (Box* item : items) {
        const float size =
            WantedLength(*item, _axis, true) - cutOf(*item) + (spare > 0 ? spare * GrowthOf(*item) / growth : 0);
        item->PlaceFromEdge(_axis, offset, size);
        offset += size + _spacing;
    }
}

void Grid::Describe(Type<Grid>& type)
{
    type.Base<Layout>();
    type.Field("cell", &Grid::_cellSize);
    type.Field("spacing", &Grid::_spacing);
    type.Field("columns", &Grid::_columns);
    type.Field("rows", &Grid::_rows);
    type.Field("startCorner", &Grid::_startCorner);
    type.Field("columnsFirst", &Grid::_columnsFirst);
}

Vec2i Grid::CellCounts(int cells) const
{
    const int along = StartAxis();
    const Vec2i fixed(_columns, _rows);
    const float pitch = _cellSize[along] + _spacing[along];
    const float room = GetBox().Size()[along] - Padding().Total()[along] + _spacing[along] + 0.001f;

    int perLine = pitch > 0 ? Math::FloorToInt(room / pitch) : cells;
    if (fixed[along] > 0)
        perLine = fixed[along];
    else if (fixed[1 - along] > 0)
        perLine = (cells + fixed[1 - along] - 1) / fixed[1 - along];

    Vec2i counts;
    counts[along] = std::max(1, std::min(perLine, cells));
    counts[1 - along] = (cells + counts[along] - 1) / counts[along];
    return counts;
}

Vec2 Grid::BlockSize(Vec2i counts) const
{
    return glm::max(Vec2(counts) * (_cellSize + _spacing) - _spacing, 0.f);
}

int Grid::AlignedCells(int, int cellsInFullLine) const
{
    return cellsInFullLine;
}

void Grid::ArrangeItems(std::span<Box* const> items)
{
    const int cells = static_cast<int>(items.size());
    const int along = StartAxis();
    const Vec2i counts = CellCounts(cells);
    const int perLine = counts[along];
    const int growing = _columns > 0 ? Vertical : _rows > 0 ? Horizontal : 1 - along;
    FitAround(growing, BlockSize(counts)[growing]);

    const int corner = static_cast<int>(_startCorner);
    const bool isMirrored[] = {corner % 2 == 1, corner / 2 == 1};
    for (int i = 0; i < cells; ++i) {
        Vec2i cell;
        cell[along] = i % perLine;
        cell[1 - along] = i / perLine;
        Vec2i block = counts;
        block[along] = AlignedCells(std::min(perLine, cells - i / perLine * perLine), perLine);
        for (const int axis : {Horizontal, Vertical}) {
            const auto index = static_cast<float>(isMirrored[axis] ? block[axis] - 1 - cell[axis] : cell[axis]);
            const float offset = StartOffset(axis, BlockSize(block)[axis]) + index * (_cellSize + _spacing)[axis];
            items[i]->PlaceFromEdge(axis, offset, _cellSize[axis]);
        }
    }
}

void AspectFit::Describe(Type<AspectFit>& type)
{
    type.Field("ratio", &AspectFit::_ratio);
    type.Field("mode", &AspectFit::_mode);
}

void AspectFit::SetRatio(float ratio)
{
    _ratio = ratio;
    GetBox().RequestLayout();
}

void AspectFit::Arrange()
{
    if (!(_ratio > 0) || std::isinf(_ratio))
        return;
    Box& box = GetBox();
    if (_mode == AspectMode::HeightFromWidth)
        return box.FixSize(Vertical, box.Size().x / _ratio);
    if (_mode == AspectMode::WidthFromHeight)
        return box.FixSize(Horizontal, box.Size().y * _ratio);

    // Stretched, so that a change of the parent's size brings it back here.
    box.SetAnchors({0, 0}, {1, 1});
    const Vec2 room = box.ParentRect().Size();
    const auto [inside, cover] = std::minmax({room.y, room.x / _ratio});
    box.SetSize(Vec2(_ratio, 1) * (_mode == AspectMode::Inside ? inside : cover));
}

} // namespace Platform
