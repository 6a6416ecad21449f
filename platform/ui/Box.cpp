/*
 * Keeps a box's rectangle in step with the box above it and with its object's position. Changes
 * end in `Place`, which takes in moves made by other code, puts the object at its anchors and,
 * when the size has changed, places the boxes below and marks layouts as due. `LayOutNow` runs the
 * due layouts from the top down, repeating while they disturb one another. Setters of anchors and
 * pivot call `FollowObject` first, since a first placement measures the object's position from the
 * old ones.
 */
#include "platform/ui/Box.h"

#include "platform/content/ContentNode.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiItems.h"

namespace Platform {
namespace {

/// Smaller changes of size are rounding, and must not keep layouts running.
constexpr float SizeTolerance = 0.005f;
/// Widths go down the tree, heights come back up, and places go down again.
constexpr int LayoutRounds = 4;

struct Preset {
    Vec2 min;
    Vec2 max;
};

Preset PresetOf(Anchor anchor)
{
    switch (anchor) {
    case Anchor::Stretch:
    case Anchor::Window: return {{0, 0}, {1, 1}};
    case Anchor::StretchTop: return {{0, 1}, {1, 1}};
    case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
    case Anchor::StretchRight: return {{1, 0}, {1, 1}};
    case Anchor::StretchX: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::StretchY: return {{0.5f, 0}, {0.5f, 1}};
    // The cast relies on `Align` and the first nine anchors having the same order: `Right` is 5 in
    // both and gives (1, 0.5).
    default: return {PointOf(static_cast<Align>(anchor)), PointOf(static_cast<Align>(anchor))};
    }
}

std::optional<Mat4> LocalToClip(const SceneObject& object)
{
    const Handle<Canvas> canvas = Canvas::RootOf(object);
    const std::optional<Mat4> worldToClip = canvas ? canvas->WorldToClip() : std::nullopt;
    return worldToClip ? std::optional(*worldToClip * object.WorldMatrix()) : std::nullopt;
}

} // namespace

Handle<Box> Box::Above(const SceneObject& object)
{
    const Handle<SceneObject> parent = object.Parent();
    return parent ? parent->GetComponentInParents<Box>(EInactive::INCLUDE) : nullptr;
}

void Box::Describe(Type<Box>& type)
{
    type.Field("anchorMin", &Box::_anchorMin);
    type.Field("anchorMax", &Box::_anchorMax);
    type.Field("pivot", &Box::_pivot);
    type.Field("at", &Box::_position);
    type.Field("size", &Box::_extraSize);
    type.Field("inset", &Box::_inset);
    type.Field("bleed", &Box::_bleeds);
    type.Setter<float>("width", [](Box& box, float width) { box._extraSize.x = width; });
    type.Setter<float>("height", [](Box& box, float height) { box._extraSize.y = height; });
    type.Copied(&Box::_placedAt);
    type.Reader(&Box::Read);
}

void Box::Read(Box& box, const ContentNode& node)
{
    if (!node.IsMap())
        return Read(box, node.WithEntries({{node.IsList() ? "size" : "anchor", node}}));

    const bool hasWidth = node["size"] || node["width"];
    const bool hasHeight = node["size"] || node["height"];
    // Stays set across reads, so that a later node with only a size leaves the anchors as they
    // are.
    box._isAnchorWritten |= node["anchorMin"] || node["anchorMax"];
    if (node["anchor"] || (!box._isAnchorWritten && (hasWidth || hasHeight))) {
        // A box with only a width stretches along y, one with only a height along x, and one with
        // both is centred.
        const Anchor implied = !hasHeight ? Anchor::StretchY : !hasWidth ? Anchor::StretchX : Anchor::Center;
        const Anchor anchor = node["anchor"].Or(implied);
        const Preset preset = PresetOf(anchor);
        box._anchorMin = preset.min;
        box._anchorMax = preset.max;
        box._pivot = (preset.min + preset.max) / 2.f;
        box._bleeds = anchor == Anchor::Window;
        box._isAnchorWritten = true;
    }
    // Runs after the preset, so that a `pivot` or `anchorMin` in the same node overrides it.
    ReadMembers(Ref::To(box), node, {"anchor"});
}

Rect Box::ParentRect()
{
    const Handle<Box> above = Above(Owner());
    // With no box above, the parent is an empty rectangle, so the anchors' span adds nothing and
    // the box is as large as its extra size.
    if (!above)
        return {};
    Insets inset = _inset;
    if (const Handle<Canvas> canvas = _bleeds ? Canvas::RootOf(Owner()) : nullptr) {
        inset.left -= canvas->SideMargin();
        inset.right -= canvas->SideMargin();
    }
    return inset.Shrink(above->LocalRect());
}

Vec2 Box::AnchorPoint(const Rect& parent) const
{
    return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

// Turns a move by other code into a new `_position`. Under the same parent the difference is
// added: an object put at x 10 and found at 15 hangs 5 further right. If it was not placed before,
// or has a new parent, its position is measured afresh from the anchors. An object found where it
// was last put keeps its `_position`, even under a new parent.
void Box::FollowObject()
{
    const Vec2 actual(Owner().LocalPosition());
    if (actual == _placedAt)
        return;
    const bool hangsAsBefore = _isPlaced && _placedUnder == Owner().Parent();
    _position = hangsAsBefore ? _position + actual - _placedAt : actual - AnchorPoint(ParentRect());
    _placedAt = actual;
}

void Box::Place()
{
    FollowObject();
    const Rect parent = ParentRect();
    _placedAt = AnchorPoint(parent) + _position;
    // Recorded before the children are placed: they ask for this box's `LocalRect`, which would
    // otherwise start another `Place`.
    _placedUnder = Owner().Parent();
    _isPlaced = true;
    if (Vec2(Owner().LocalPosition()) != _placedAt)
        Owner().SetLocalPosition({_placedAt, Owner().LocalPosition().z});

    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _extraSize;
    // `_size` keeps its old value here, so that small changes add up against it until they count.
    if (Math::Distance(size, _size) < SizeTolerance)
        return;
    _size = size;
    RequestLayout();
    PlaceChildren(Owner(), false);
    OnResized.Raise();
}

void Box::PlaceChildren(SceneObject& object, bool wholeTree)
{
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Handle<Box> box = object.Child(i).GetComponent<Box>();
        if (box)
            box->Place();
        if (!box || wholeTree)
            PlaceChildren(object.Child(i), wholeTree);
    }
}

Rect Box::LocalRect()
{
    if (!_isPlaced || _placedUnder != Owner().Parent())
        Place();
    return Rect::FromMinMax(-_pivot * _size, (1.f - _pivot) * _size);
}

void Box::SetAnchors(Vec2 min, Vec2 max)
{
    FollowObject();
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void Box::SetPivot(Vec2 pivot)
{
    FollowObject();
    _pivot = pivot;
    Place();
    // The size is unchanged, so `Place` leaves the children alone, yet they hang from edges
    // measured from the pivot: at width 200, moving it from 0.5 to 0 takes the left edge from -100
    // to 0.
    PlaceChildren(Owner(), false);
}

void Box::SetAnchor(Anchor anchor)
{
    FollowObject();
    const Preset preset = PresetOf(anchor);
    _bleeds = anchor == Anchor::Window;
    SetAnchors(preset.min, preset.max);
    SetPivot((preset.min + preset.max) / 2.f);
}

Vec2 Box::AnchoredPosition()
{
    FollowObject();
    return _position;
}

void Box::SetAnchoredPosition(Vec2 position)
{
    // Takes in a pending move now; `Place` would otherwise add it to the new position.
    FollowObject();
    _position = position;
    Place();
}

void Box::SetExtraSize(Vec2 size)
{
    _extraSize = size;
    Place();
}

Vec2 Box::OffsetMin()
{
    return AnchoredPosition() - _extraSize * _pivot;
}

Vec2 Box::OffsetMax()
{
    return OffsetMin() + _extraSize;
}

// On a stretched axis with pivot 0.5, offsets 20 and -20 give an extra size of -40 and a position
// of 20 - 20 = 0.
void Box::SetOffsets(Vec2 min, Vec2 max)
{
    _extraSize = max - min;
    SetAnchoredPosition(min + _extraSize * _pivot);
}

void Box::SetSize(Vec2 size)
{
    SetExtraSize(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void Box::SetSize(int axis, float size)
{
    _extraSize[axis] = size - ParentRect().Size()[axis] * (_anchorMax - _anchorMin)[axis];
    Place();
}

void Box::PlaceFromEdge(int axis, float distance, float size)
{
    FollowObject();
    const bool isAcross = axis == Horizontal;
    _anchorMin[axis] = _anchorMax[axis] = isAcross ? 0 : 1;
    _extraSize[axis] = size;
    // Y points up, so distances from the top are negative: 10 in, 50 high and pivot 0.5 give -10 -
    // 50 + 25 = -35.
    _position[axis] = (isAcross ? distance : -distance - size) + size * _pivot[axis];
    Place();
}

void Box::StretchAlong(int axis, float lowerInset, float upperInset)
{
    FollowObject();
    _anchorMin[axis] = 0;
    _anchorMax[axis] = 1;
    _extraSize[axis] = -lowerInset - upperInset;
    _position[axis] = lowerInset + _extraSize[axis] * _pivot[axis];
    Place();
}

void Box::FixSize(int axis, float size)
{
    FollowObject();
    // The anchors meet at the point that the pivot already hung from, so the object stays where it
    // is.
    if (IsStretched(axis))
        _anchorMin[axis] = _anchorMax[axis] = Math::Lerp(_anchorMin[axis], _anchorMax[axis], _pivot[axis]);
    _extraSize[axis] = size;
    Place();
}

Rect Box::ScreenRect()
{
    const Rect local = LocalRect();
    if (const std::optional<Mat4> toClip = LocalToClip(Owner()))
        return UiItems::Project(*toClip, local, Screen::Size());
    const Bounds world = Bounds{{local.Center(), 0}, {local.Size(), 0}}.Transformed(Owner().WorldMatrix());
    return Rect::FromMinMax(world.Min(), world.Max());
}

Rect Box::ScreenRect(const Mat4& worldToClip)
{
    // Placing it may move it, so that goes first.
    const Rect local = LocalRect();
    return UiItems::Project(worldToClip * Owner().WorldMatrix(), local, Screen::Size());
}

std::optional<Vec2> Box::ScreenToLocal(Vec2 screenPoint)
{
    const std::optional<Mat4> toClip = LocalToClip(Owner());
    return toClip ? UiItems::Unproject(*toClip, screenPoint) : std::nullopt;
}

// Marks the boxes up to the root, because `LayOutNow` turns back at a box with neither a mark nor
// a changed structure and would not reach the ones below.
void Box::RequestLayout()
{
    for (Handle<Box> box = this; box; box = Above(box->Owner()))
        box->_needsLayout = true;
}

void Box::LayOutNow()
{
    SceneObject& object = Owner();
    LocalRect();
    for (int round = 0; round < LayoutRounds; ++round) {
        if (!_needsLayout && _laidOutStructure == object.StructureVersion())
            return;
        // Cleared before the layouts run, so that a request they make brings another round. One
        // made in the last round waits for the next call.
        _needsLayout = false;
        _laidOutStructure = object.StructureVersion();
        for (size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            if (auto* layout = dynamic_cast<ILayout*>(&component); layout && component.IsEnabled())
                layout->Arrange();
        }
        LayOutChildren(object);
    }
}

void Box::LayOutChildren(SceneObject& object)
{
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActive())
            continue;
        if (const Handle<Box> box = child.GetComponent<Box>()) {
            // Takes in moves that code has made since, which `LocalRect` does not look for once a
            // box is placed.
            box->Place();
            box->LayOutNow();
        } else {
            LayOutChildren(child);
        }
    }
}

Box& Widget::GetBox() const
{
    if (!_ownBox)
        _ownBox = Owner().GetOrAddComponent<Box>();
    return *_ownBox;
}

} // namespace Platform
