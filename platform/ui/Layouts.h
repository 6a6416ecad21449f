#pragma once

#include "platform/ui/Box.h"

namespace Platform {

/// What a child asks of the row, column or grid that it is in.
class LayoutItem final : public Widget {
public:
    static void Describe(Type<LayoutItem>& type);

    /// 0 on an axis leaves the size to the box.
    Vec2 PreferredSize() const { return _preferredSize; }
    void SetPreferredSize(Vec2 size);
    Vec2 MinSize() const { return _minSize; }
    void SetMinSize(Vec2 size);
    /// Its weight in sharing what the others leave of a row or column.
    float Grow() const { return _grow; }
    /// Its weight in giving up length when a fitted row or column has less room than its items want. It gives up no
    /// more than down to its minimum, and always wants its `size` back, so give it one on that axis.
    float Shrink() const { return _shrink; }
    bool IsIgnored() const { return _ignore; }

private:
    void Created() override { GetBox(); }

    Vec2 _preferredSize;
    Vec2 _minSize;
    float _grow = 0;
    float _shrink = 0;
    bool _ignore = false;
};

/// Places the boxes of its object's active children.
class Layout : public Widget, public ILayout {
public:
    static void Describe(Type<Layout>& type);

    void Arrange() final;

protected:
    const Insets& Padding() const { return _padding; }
    explicit Layout(Align align) : _align(align) {}

    void Created() override { GetBox(); }

    virtual void ArrangeItems(std::span<Box* const> items) = 0;

    /// How far from the left or top edge a block of this length starts, by padding and alignment.
    float StartOffset(int axis, float length) const;
    /// When it is set to fit, makes its box just long enough for a block of this length.
    void FitAround(int axis, float length);
    bool Fits() const { return _fit; }

private:
    Insets _padding;
    Align _align;
    bool _fit = false;
    std::vector<Box*> _items;
};

/// Items one after another. Each keeps its size; one that is stretched across the line stays so.
/// One that fits its items within a margin of its parent keeps inside that, where items can shrink to allow it: so a
/// card in a short window gives up the height of its list, and keeps its buttons in view.
class LineLayout : public Layout {
public:
    static void Describe(Type<LineLayout>& type);

    float Spacing() const { return _spacing; }
    /// From each end of the parent's length, for a line that fits its items; none for one that does not.
    std::optional<float> FitMargin() const { return _fitMargin; }
    /// Only a line that fits its items takes it.
    void SetFitMargin(float margin);

protected:
    LineLayout(int axis, Align align) : Layout(align), _axis(axis) {}

    void Created() override;

private:
    void ArrangeItems(std::span<Box* const> items) override;

    /// The length that the parent leaves its items, or none when they may take what they want.
    std::optional<float> Room();
    void RoomChanged() { GetBox().RequestLayout(); }

    int _axis;
    float _spacing = 0;
    /// From each end of the parent's length, for a line that fits its items.
    std::optional<float> _fitMargin;
};

class Row final : public LineLayout {
public:
    Row() : LineLayout(Horizontal, Align::Center) {}
};

class Column final : public LineLayout {
public:
    Column() : LineLayout(Vertical, Align::Top) {}
};

enum class GridCorner { TopLeft, TopRight, BottomLeft, BottomRight };

/// Cells of one size. Without a count of columns or rows, as many go in a line as there is room for.
class Grid : public Layout {
public:
    static void Describe(Type<Grid>& type);

    Grid() : Layout(Align::Top) {}

protected:
    void ArrangeItems(std::span<Box* const> items) override;

    /// The columns and rows that this many cells take up.
    Vec2i CellCounts(int cells) const;
    Vec2 BlockSize(Vec2i counts) const;
    /// A line is aligned as though it held this many cells: as many as a full one, unless a subclass says otherwise.
    virtual int AlignedCells(int cellsInLine, int cellsInFullLine) const;

    int StartAxis() const { return _columnsFirst ? Vertical : Horizontal; }

    Vec2 _cellSize{100, 100};
    Vec2 _spacing;
    int _columns = 0;
    int _rows = 0;
    GridCorner _startCorner = GridCorner::TopLeft;
    /// Cells fill a column before the next, instead of a row.
    bool _columnsFirst = false;
};

enum class AspectMode { Inside, Cover, HeightFromWidth, WidthFromHeight };

/// Keeps its box at a ratio of width to height: inside its parent, covering it, or by one of its own sides.
class AspectFit final : public Widget, public ILayout {
public:
    static void Describe(Type<AspectFit>& type);

    void SetRatio(float ratio);

    void Arrange() override;

private:
    void Created() override { GetBox(); }

    float _ratio = 1;
    AspectMode _mode = AspectMode::Inside;
};

} // namespace Platform
