/*
 * Flattens the trees of canvases into a list of items, each with its matrix, clip, alpha and
 * order, for drawing or for finding what a pointer touches. The three list functions run the
 * preparations first, then have a Collector walk the root canvases that they choose. The walk
 * hands clip, alpha, blocking and order down from parent to child, and the list is sorted at the
 * end. Project and Unproject convert between a box's own plane and pixels, for masks and for hit
 * tests.
 */
#include "platform/ui/UiItems.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Pointer.h"

#include <algorithm>

namespace Platform {
namespace {

std::vector<void (*)()> preparations;

/// A preparation that measures boxes may ask for the lists itself.
void Prepare()
{
    static bool isPreparing = false;
    // A nested call returns at once, and its list is built from the state so far; without this it
    // would recurse without end.
    if (std::exchange(isPreparing, true))
        return;
    // Goes by index, since a preparation may add another, and the vector may then move its
    // storage.
    for (size_t i = 0; i < preparations.size(); ++i)
        preparations[i]();
    isPreparing = false;
}

class Collector {
public:
    Collector(std::vector<UiItem>& items, Vec2 pixelSize, bool takesHandlers)
        : _items(items), _pixelSize(pixelSize), _takesHandlers(takesHandlers)
    {
        _items.clear();
    }

    /// Takes the root canvases that pass the test.
    template <class Test>
    void Collect(Test test)
    {
        for (const Handle<Canvas>& canvas : Canvas::All()) {
            // A canvas inside another is reached by the walk from its root, so taking it here too
            // would list its items twice.
            if (Canvas::RootOf(canvas->Owner()) == canvas && test(*canvas))
                AddCanvas(*canvas);
        }
        const auto rank = [](const UiItem& item) {
            // World canvases come before screen ones, then lower orders before higher, then
            // greater depths before smaller: 0.9 comes before 0.5.
            return std::tuple(item.root->Space() == CanvasSpace::Screen, item.order, -item.depth);
        };
        // The stable sort keeps items of equal rank in the order of the walk, parents before
        // children. It may ask for a buffer, so a list that is in order already skips it.
        if (!std::ranges::is_sorted(_items, {}, rank))
            std::ranges::stable_sort(_items, {}, rank);
    }

private:
    /// What an object inherits from those above it.
    struct Inherited {
        ClipArea clip;
        float alpha = 1;
        bool blocksPointer = true;
        int order = 0;
    };

    ClipArea WholeTarget() const { return {Rect::FromMinMax({}, _pixelSize)}; }

    void AddCanvas(const Canvas& canvas)
    {
        const std::optional<Mat4> worldToClip = canvas.WorldToClip();
        if (!worldToClip)
            return;
        _root = &canvas;
        _worldToClip = *worldToClip;
        // One depth, taken at the canvas's own position, serves for all its items, so that they
        // are not sorted among themselves by distance.
        _depth = canvas.Space() == CanvasSpace::World ? (_worldToClip * Vec4(canvas.Owner().Position(), 1)).z : 0;
        Visit(canvas.Owner(), {WholeTarget()});
    }

    // The inherited state is taken by value, so what a child changes reaches its own children but
    // not its siblings. All components are looked at before any item is added, so their order on
    // the object does not decide whether a group's alpha counts for a graphic.
    void Visit(SceneObject& object, Inherited inherited)
    {
        Box* box = nullptr;
        const Mask* mask = nullptr;
        for (const std::unique_ptr<Component>& component : object.Components()) {
            const std::type_info* type = component->ActualType().id;
            if (*type == typeid(Box)) {
                box = static_cast<Box*>(component.get());
            } else if (*type == typeid(Canvas)) {
                const auto& canvas = static_cast<const Canvas&>(*component);
                if (!canvas.IsEnabled())
                    return;
                if (canvas.HasSortingOrder())
                    inherited = {WholeTarget(), inherited.alpha, inherited.blocksPointer, canvas.SortingOrder()};
            } else if (*type == typeid(Group) && component->IsEnabled()) {
                const auto& group = static_cast<const Group&>(*component);
                // Nested groups multiply: 0.5 within 0.5 gives 0.25.
                inherited.alpha *= group.Alpha();
                inherited.blocksPointer &= group.BlocksPointer();
            } else if (*type == typeid(Mask) && component->IsEnabled()) {
                mask = static_cast<const Mask*>(component.get());
            }
        }

        if (box)
            AddItems(*box, inherited);
        // Comes after AddItems, so a mask clips the children but not the graphics on its own
        // object.
        if (box && mask)
            ApplyMask(*mask, *box, inherited.clip);
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (object.Child(i).IsActive())
                Visit(object.Child(i), inherited);
        }
    }

    void AddItems(Box& box, const Inherited& inherited)
    {
        for (const std::unique_ptr<Component>& component : box.Owner().Components()) {
            if (component.get() == &box || !component->IsEnabled())
                continue;
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            const auto* handler = _takesHandlers ? dynamic_cast<const IPointerHandler*>(component.get()) : nullptr;
            if (!graphic && !handler)
                continue;
            // A handler can catch the pointer without a graphic, but a group that does not block
            // overrides both.
            const bool catches = (graphic && graphic->BlocksPointer()) || (handler && handler->WantsPointer());
            _items.push_back({&box, graphic, _root, _worldToClip * box.Owner().WorldMatrix(), inherited.clip,
                              inherited.alpha, catches && inherited.blocksPointer, inherited.order, _depth});
        }
    }

    void ApplyMask(const Mask& mask, Box& box, ClipArea& clip) const
    {
        const Rect local = box.LocalRect();
        const Rect area = UiItems::Project(_worldToClip * box.Owner().WorldMatrix(), local, _pixelSize);
        // The bounds narrow with each nested mask, while the soft mask below is replaced by the
        // innermost one that has softness or a radius.
        clip.bounds = clip.bounds.Intersection(area);
        if ((mask.Softness() == Vec2() && mask.Radius() <= 0) || local.width <= 0)
            return;
        // Pixels per unit: a box 200 wide that covers 300 pixels has a scale of 1.5, so a radius
        // of 20 becomes 30, or 20 if the area is only 40 high.
        const float scale = area.width / local.width;
        clip.softMask = {area, mask.Softness() * scale,
                         std::min({mask.Radius() * scale, area.width / 2, area.height / 2})};
    }

    std::vector<UiItem>& _items;
    Vec2 _pixelSize;
    bool _takesHandlers;
    const Canvas* _root = nullptr;
    Mat4 _worldToClip;
    float _depth = 0;
};

} // namespace

Rect UiItem::ScreenRect() const
{
    return UiItems::Project(toClip, box->LocalRect(), Screen::Size());
}

bool UiItem::Covers(Vec2 screenPoint) const
{
    const std::optional<Vec2> local =
        clip.bounds.Contains(screenPoint) ? UiItems::Unproject(toClip, screenPoint) : std::nullopt;
    return local && box->LocalRect().Contains(*local);
}

void UiItems::OnScreen(std::vector<UiItem>& items)
{
    Prepare();
    Collector(items, Screen::Size(), false).Collect([](const Canvas& canvas) {
        return canvas.Space() == CanvasSpace::Screen;
    });
}

void UiItems::SeenBy(const Camera& camera, std::vector<UiItem>& items)
{
    Prepare();
    Collector(items, camera.PixelSize(), false).Collect([&](const Canvas& canvas) {
        return canvas.Space() == CanvasSpace::World && canvas.ViewCamera().Get() == &camera;
    });
}

void UiItems::ForPointer(std::vector<UiItem>& items)
{
    Prepare();
    // Boxes may have changed since the last layout, and the hit test has to see where they are
    // now.
    Canvas::LayOutAll();
    Collector(items, Screen::Size(), true).Collect([](const Canvas&) { return true; });
}

void UiItems::AddPreparation(void (*prepare)())
{
    if (std::ranges::count(preparations, prepare) == 0)
        preparations.push_back(prepare);
}

Rect UiItems::Project(const Mat4& toClip, const Rect& local, Vec2 pixelSize)
{
    Vec2 min(Math::Infinity);
    Vec2 max(-Math::Infinity);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec4 clip = toClip * Vec4(local.Min() + local.Size() * corner, 0, 1);
        // A corner level with or behind the camera has no place on the screen, so the whole rect
        // comes out empty. Written this way, the test also catches NaN.
        if (!(clip.w > 0))
            return {};
        // Maps -1 to 1 onto the pixels: on a target 1920 wide, 0 lands at 960.
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.f) * pixelSize / 2.f;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::FromMinMax(min, max);
}

std::optional<Vec2> UiItems::Unproject(const Mat4& toClip, Vec2 screenPoint)
{
    const auto column = [&](int index) { return glm::dvec3(toClip[index].x, toClip[index].y, toClip[index].w); };
    // Points of the box have z = 0, so the third column drops out, and a 3 by 3 matrix takes the
    // plane to x, y and w. It has no inverse when the plane is seen edge on.
    const glm::dmat3 planeToView(column(0), column(1), column(3));
    if (glm::determinant(planeToView) == 0)
        return std::nullopt;
    const glm::dvec3 local = glm::inverse(planeToView) * glm::dvec3(screenPoint / Screen::Size() * 2.f - 1.f, 1);
    // The third part is 1 / w, so it is positive only in front of the camera, and dividing by it
    // gives the point on the plane.
    return local.z > 0 ? std::optional(Vec2(local / local.z)) : std::nullopt;
}

} // namespace Platform
