#include "game/ui/world/FloatingItem.h"

#include "engine/ui/widgets/ProjectButton.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/ParkCover.h"
#include "platform/ui/Box.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"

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

std::vector<Handle<FloatingItem>> enabledItems;
int64_t arrangedFrame = -1;
int64_t shownCount = 0;

/// What its groups make of it.
float GroupAlpha(const SceneObject& object)
{
    float alpha = 1;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        if (const Handle<Group> group = at->GetComponent<Group>(); group && group->IsEnabled())
            alpha *= group->Alpha();
    }
    return alpha;
}

/// The HUD's buttons and texts, found again when the HUD is another.
struct HudParts {
    struct Part {
        Handle<Box> box;
        /// None for a button.
        Handle<Label> label;
    };

    Handle<ScreenHud> hud;
    std::vector<Part> parts;

    void Refresh(Handle<ScreenHud> current)
    {
        if (current == hud)
            return;
        hud = current;
        parts.clear();
        if (!hud)
            return;
        for (const Handle<ProjectButton>& button : hud->GetComponentsInChildren<ProjectButton>(EInactive::INCLUDE))
            parts.push_back({button->GetComponent<Box>(), nullptr});
        for (const Handle<Label>& label : hud->GetComponentsInChildren<Label>(EInactive::INCLUDE))
            parts.push_back({label->GetComponent<Box>(), label});
        std::erase_if(parts, [](const Part& part) { return !part.box; });
    }
} hudParts;

} // namespace

void FloatingItem::Describe(Type<FloatingItem>& type)
{
    type.Field("_rank", &FloatingItem::_rank);
    type.Field("_box", &FloatingItem::_box);
}

void FloatingItem::Created()
{
    if (!_box)
        _box = GetComponent<Box>();
    _group = Owner().GetOrAddComponent<Group>();
    _blocksPointer = _group->BlocksPointer();
}

void FloatingItem::Enabled()
{
    enabledItems.reserve(ROOM);
    enabledItems.push_back(this);
    _shownAt = ++shownCount;
    _isLookedAt = false;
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

void FloatingItem::CollectHudRects(std::vector<Rect>& rects)
{
    rects.clear();
    const Handle<ScreenHud> hud = ScreenHud::_pInstance();
    hudParts.Refresh(hud);
    if (!hud || !hud->_pIsShowing())
        return;
    for (const auto& [box, label] : hudParts.parts) {
        if (!box || !box->Owner().IsActiveInHierarchy() || (label && label->Text().empty()) ||
            GroupAlpha(box->Owner()) < SEEN_ALPHA)
            continue;
        rects.push_back(box->ScreenRect());
    }
}

void FloatingItem::LateTick()
{
    if (arrangedFrame != Clock::Frame()) {
        arrangedFrame = Clock::Frame();
        ArrangeAll();
    }
}

void FloatingItem::ArrangeAll()
{
    if (enabledItems.empty())
        return;
    static std::vector<Rect> hudRects;
    static std::vector<Rect> kept;
    hudRects.reserve(ROOM);
    kept.reserve(ROOM);
    const bool isBehindPopup = IsParkBehindPopup();
    CollectHudRects(hudRects);
    kept.clear();

    std::ranges::sort(enabledItems, [](const Handle<FloatingItem>& a, const Handle<FloatingItem>& b) {
        return std::tuple(a->_rank, a->_shownAt) > std::tuple(b->_rank, b->_shownAt);
    });
    for (const Handle<FloatingItem>& item : enabledItems) {
        // One on the HUD only recedes with the park.
        if (const Handle<Canvas> canvas = Canvas::RootOf(item->Owner());
            canvas && canvas->Space() == CanvasSpace::Screen) {
            item->FadeTowards(isBehindPopup ? BEHIND_POPUP_ALPHA : 1, !item->_isLookedAt);
            item->_isLookedAt = true;
            continue;
        }
        const Rect rect = item->ScreenRect();
        const Rect around = Rect::FromMinMax(rect.Min() - CLEARANCE_PIXELS, rect.Max() + CLEARANCE_PIXELS);
        const auto covers = [&](const Rect& other) { return around.Overlaps(other); };
        item->_isClear = rect.width > 0 && std::ranges::none_of(hudRects, covers) && std::ranges::none_of(kept, covers);
        if (item->_isClear)
            kept.push_back(rect);
        // Faded out of the way, it lets taps through to what shows, as a button that cannot be seen must not take one.
        if (item->_group)
            item->_group->SetBlocksPointer(item->_blocksPointer && item->_isClear);
        const float alpha = item->_isClear ? 1.f : 0.f;
        item->FadeTowards(isBehindPopup ? BEHIND_POPUP_ALPHA * alpha : alpha, !item->_isLookedAt);
        item->_isLookedAt = true;
    }
}

void FloatingItem::FadeTowards(float alpha, bool isFirstLook)
{
    if (!_group)
        return;
    const float step = isFirstLook ? 1.f : Clock::DeltaTime() / FADE_SECONDS;
    const float now = _group->Alpha();
    _group->SetAlpha(now + std::clamp(alpha - now, -step, step));
}

} // namespace Velmor
