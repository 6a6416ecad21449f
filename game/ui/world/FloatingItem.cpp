#include "game/ui/world/FloatingItem.h"

#include "engine/ui/widgets/ProjectButton.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/ParkCover.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Box.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiItems.h"

namespace Velmor {

namespace {

/// Seconds to fade all the way in or out.
constexpr float FADE_SECONDS = 0.2f;
/// The gap that it keeps, in pixels, so that it has moved out of the way before it would touch.
constexpr float CLEARANCE_PIXELS = 4;
/// Room for more than the pools hold, so that a busy moment never has to grow the lists in the middle of a frame.
constexpr size_t ROOM = 512;
/// A HUD part fainter than this is not in the way.
constexpr float SEEN_ALPHA = 0.5f;

/// In the order in which they give way to each other: the highest rank first and, within a rank, the latest shown.
/// They are put in their place when they show, so that the frames between need no sorting.
std::vector<Handle<FloatingItem>> enabledItems;
int64_t arrangedFrame = -1;
/// The game time of the last look, from which a fade goes on.
double arrangedAt = 0;
int64_t shownCount = 0;

/// Rects on the window, filed by the rows of a coarse grid that they cross. Most of what floats lies where little
/// else does, and a look at its place goes through only what lies in the same rows and columns.
class RectMap {
public:
    void Clear(Vec2 window)
    {
        _rects.clear();
        _columns.clear();
        for (std::vector<uint32_t>& row : _rows) {
            row.reserve(ROOM);
            row.clear();
        }
        _rects.reserve(ROOM);
        _columns.reserve(ROOM);
        _cell = glm::max(window, Vec2(1)) / static_cast<float>(SIDE);
    }

    void Add(const Rect& rect)
    {
        const Span span = SpanOf(rect);
        for (int row = span.low; row <= span.high; ++row)
            _rows[static_cast<size_t>(row)].push_back(static_cast<uint32_t>(_rects.size()));
        _rects.push_back(rect);
        _columns.push_back(span.columns);
    }

    /// Puts the rect added in that place somewhere else.
    void Move(size_t index, const Rect& rect)
    {
        const Span was = SpanOf(_rects[index]);
        for (int row = was.low; row <= was.high; ++row)
            std::erase(_rows[static_cast<size_t>(row)], static_cast<uint32_t>(index));
        const Span span = SpanOf(rect);
        for (int row = span.low; row <= span.high; ++row)
            _rows[static_cast<size_t>(row)].push_back(static_cast<uint32_t>(index));
        _rects[index] = rect;
        _columns[index] = span.columns;
    }

    bool AnyOverlaps(const Rect& rect) const
    {
        const Span span = SpanOf(rect);
        for (int row = span.low; row <= span.high; ++row) {
            for (const uint32_t index : _rows[static_cast<size_t>(row)]) {
                if ((_columns[index] & span.columns) && rect.Overlaps(_rects[index]))
                    return true;
            }
        }
        return false;
    }

    std::span<const Rect> Rects() const { return _rects; }

private:
    static constexpr int SIDE = 16;

    struct Span {
        int low;
        int high;
        uint16_t columns;
    };

    /// Cells past the window's edges are taken as its edge cells, and so is a place that is not a number.
    static int CellAt(float at, float cell)
    {
        const float index = std::floor(at / cell);
        return index >= 0 ? (index < SIDE ? static_cast<int>(index) : SIDE - 1) : 0;
    }

    Span SpanOf(const Rect& rect) const
    {
        const int left = CellAt(rect.x, _cell.x);
        const int right = std::max(left, CellAt(rect.Max().x, _cell.x));
        const int low = CellAt(rect.y, _cell.y);
        const int high = std::max(low, CellAt(rect.Max().y, _cell.y));
        return {low, high, static_cast<uint16_t>(((1u << (right - left + 1)) - 1) << left)};
    }

    std::vector<Rect> _rects;
    /// The columns that each rect crosses, one bit each.
    std::vector<uint16_t> _columns;
    /// The rects that cross each row, by their place in `_rects`.
    std::array<std::vector<uint32_t>, SIDE> _rows;
    Vec2 _cell{1};
};

/// The HUD's buttons and texts, with the groups that fade each, found again when the HUD is another or its tree has
/// changed, and measured once a frame.
class HudParts {
public:
    const RectMap& Map()
    {
        if (std::exchange(_measuredFrame, Clock::Frame()) != Clock::Frame())
            Measure();
        return _map;
    }

private:
    struct Part {
        Handle<Box> box;
        /// None for a button.
        Handle<Label> label;
        /// Its groups, and those above it, in `_groups`.
        size_t firstGroup = 0;
        size_t endGroup = 0;
        /// What it was last seen as, and what its rect was worked out from.
        bool shows = false;
        Rect rect;
        uint32_t pose = 0;
        Rect local;
        /// Its place on the map while it shows.
        size_t onMap = 0;
    };

    /// The map is drawn again when a part shows or hides; a part that has moved moves on it.
    void Measure()
    {
        const Handle<ScreenHud> hud = ScreenHud::_pInstance();
        const bool isRefreshed = Refresh(hud);
        const std::optional<Mat4> toClip = hud && hud->_pIsShowing() ? WorldToClip() : std::nullopt;
        const bool isNewView = std::exchange(_toClip, toClip) != toClip;
        bool isRedrawn = isRefreshed || isNewView;
        for (Part& part : _parts) {
            const bool shows = toClip && part.box && part.box->Owner().IsActiveInHierarchy() &&
                               !(part.label && part.label->Text().empty()) && AlphaOf(part) >= SEEN_ALPHA;
            isRedrawn |= std::exchange(part.shows, shows) != shows;
            if (!shows)
                continue;
            const uint32_t pose = part.box->Owner().PoseVersion();
            const Rect local = part.box->LocalRect();
            if (!isNewView && pose == part.pose && local == part.local)
                continue;
            part.pose = pose;
            part.local = local;
            const Rect rect = part.box->ScreenRect(*toClip);
            if (std::exchange(part.rect, rect) != rect && !isRedrawn)
                _map.Move(part.onMap, rect);
        }
        if (!isRedrawn)
            return;
        _map.Clear(Screen::Size());
        for (Part& part : _parts) {
            if (part.shows) {
                part.onMap = _map.Rects().size();
                _map.Add(part.rect);
            }
        }
    }

    /// The HUD canvas's way to the screen, which changes only with the window or the canvas.
    std::optional<Mat4> WorldToClip()
    {
        if (!_canvas)
            return std::nullopt;
        const std::pair now(_canvas->Owner().PoseVersion(), Screen::Size());
        if (std::exchange(_canvasSetting, now) != now)
            _canvasToClip = _canvas->WorldToClip();
        return _canvasToClip;
    }

    /// Whether the parts were found again.
    bool Refresh(Handle<ScreenHud> hud)
    {
        if (hud == _hud && (!hud || hud->Owner().StructureVersion() == _structure))
            return false;
        _hud = hud;
        _parts.clear();
        _groups.clear();
        if (!hud)
            return true;
        _structure = hud->Owner().StructureVersion();
        _canvas = Canvas::RootOf(hud->Owner());
        _canvasSetting.reset();
        hud->Owner().GetComponentsInChildren(_buttons, EInactive::INCLUDE);
        hud->Owner().GetComponentsInChildren(_labels, EInactive::INCLUDE);
        for (const Handle<ProjectButton>& button : _buttons)
            Add(button->GetComponent<Box>(), nullptr);
        for (const Handle<Label>& label : _labels)
            Add(label->GetComponent<Box>(), label);
        return true;
    }

    void Add(Handle<Box> box, Handle<Label> label)
    {
        if (!box)
            return;
        Part& part = _parts.emplace_back(Part{.box = box, .label = label, .firstGroup = _groups.size()});
        for (const SceneObject* at = &box->Owner(); at; at = at->Parent().Get()) {
            if (const Handle<Group> group = at->GetComponent<Group>())
                _groups.push_back(group);
        }
        part.endGroup = _groups.size();
    }

    /// What its groups make of it.
    float AlphaOf(const Part& part) const
    {
        float alpha = 1;
        for (size_t i = part.firstGroup; i < part.endGroup; ++i) {
            if (const Handle<Group>& group = _groups[i]; group && group->IsEnabled())
                alpha *= group->Alpha();
        }
        return alpha;
    }

    Handle<ScreenHud> _hud;
    uint32_t _structure = 0;
    Handle<Canvas> _canvas;
    std::optional<std::pair<uint32_t, Vec2>> _canvasSetting;
    std::optional<Mat4> _canvasToClip;
    std::optional<Mat4> _toClip;
    std::vector<Part> _parts;
    std::vector<Handle<Group>> _groups;
    std::vector<Handle<ProjectButton>> _buttons;
    std::vector<Handle<Label>> _labels;
    RectMap _map;
    int64_t _measuredFrame = -1;
} hudParts;

/// The way from the world to the screen, worked out once a frame for all that one camera sees, with a number that
/// changes whenever that way has, so that what has not moved keeps its place on the screen.
struct View {
    std::optional<Mat4> worldToClip;
    uint64_t serial = 0;

    const View& Of(const Canvas& canvas)
    {
        const Handle<Camera> camera = canvas.ViewCamera();
        if (std::exchange(_frame, Clock::Frame()) == Clock::Frame() && camera == _camera)
            return *this;
        const std::optional<Mat4> now = canvas.WorldToClip();
        if (camera != _camera || now != worldToClip)
            ++serial;
        _camera = camera;
        worldToClip = now;
        return *this;
    }

private:
    Handle<Camera> _camera;
    int64_t _frame = -1;
} view;

} // namespace

void FloatingItem::Describe(Type<FloatingItem>& type)
{
    type.Field("_rank", &FloatingItem::_rank);
    type.Field("_box", &FloatingItem::_box);
}

void FloatingItem::Created()
{
    UiItems::AddPreparation(&FloatingItem::Settle);
    if (!_box)
        _box = GetComponent<Box>();
    _group = Owner().GetOrAddComponent<Group>();
    _blocksPointer = _group->BlocksPointer();
}

void FloatingItem::Enabled()
{
    _canvas = Canvas::RootOf(Owner());
    _shownAt = ++shownCount;
    _isLookedAt = false;
    enabledItems.reserve(ROOM);
    const auto place =
        std::ranges::find_if(enabledItems, [&](const Handle<FloatingItem>& item) { return item->_rank <= _rank; });
    enabledItems.insert(place, this);
}

void FloatingItem::Disabled()
{
    std::erase(enabledItems, Handle(this));
}

Rect FloatingItem::ScreenRect() const
{
    return _box ? _box->ScreenRect() : Rect{};
}

bool FloatingItem::IsParkBehindPopup()
{
    return ParkCover::IsParkCovered();
}

std::span<const Rect> FloatingItem::HudRects()
{
    return hudParts.Map().Rects();
}

bool FloatingItem::_pIsClear() const
{
    Settle();
    return _isClear;
}

void FloatingItem::Settle()
{
    if (std::exchange(arrangedFrame, Clock::Frame()) != Clock::Frame())
        ArrangeAll();
}

void FloatingItem::ArrangeAll()
{
    // Frames that nobody saw are caught up with in one step, as they would have faded all along.
    const float fade = static_cast<float>(Clock::Time() - std::exchange(arrangedAt, Clock::Time())) / FADE_SECONDS;
    if (enabledItems.empty())
        return;
    static RectMap kept;
    kept.Clear(Screen::Size());
    const bool isBehindPopup = IsParkBehindPopup();
    const RectMap& hud = hudParts.Map();

    for (const Handle<FloatingItem>& item : enabledItems) {
        // One on the HUD only recedes with the park.
        if (item->_canvas && item->_canvas->Space() == CanvasSpace::Screen) {
            item->FadeTowards(isBehindPopup ? BEHIND_POPUP_ALPHA : 1, item->_isLookedAt ? fade : 1);
            item->_isLookedAt = true;
            continue;
        }
        const Rect rect = item->MeasureOnScreen();
        const Rect around = Rect::FromMinMax(rect.Min() - CLEARANCE_PIXELS, rect.Max() + CLEARANCE_PIXELS);
        // A sign is there to be tapped: it gives way to the HUD alone, never to another sign nor to what ranks lower.
        const bool givesWayToItems = item->_rank != ERank::SIGN;
        item->_isClear = rect.width > 0 && !hud.AnyOverlaps(around) && !(givesWayToItems && kept.AnyOverlaps(around));
        if (item->_isClear)
            kept.Add(rect);
        // Faded out of the way, it lets taps through to what shows, as a button that cannot be seen must not take one.
        if (item->_group)
            item->_group->SetBlocksPointer(item->_blocksPointer && item->_isClear);
        const float alpha = item->_isClear ? 1.f : 0.f;
        item->FadeTowards(isBehindPopup ? BEHIND_POPUP_ALPHA * alpha : alpha, item->_isLookedAt ? fade : 1);
        item->_isLookedAt = true;
    }
}

Rect FloatingItem::MeasureOnScreen()
{
    if (!_box || !_canvas)
        return ScreenRect();
    const View& seen = view.Of(*_canvas);
    if (!seen.worldToClip)
        return {};
    const Measure now{_box->Owner().PoseVersion(), seen.serial, _box->LocalRect()};
    if (std::exchange(_measure, now) != now)
        _screenRect = _box->ScreenRect(*seen.worldToClip);
    return _screenRect;
}

void FloatingItem::FadeTowards(float alpha, float step)
{
    if (!_group)
        return;
    const float now = _group->Alpha();
    _group->SetAlpha(now + std::clamp(alpha - now, -step, step));
}

} // namespace Velmor
