#pragma once

#include "game/Prelude.h"
#include "platform/base/Geometry.h"

namespace Platform {
class Box;
class Canvas;
class Group;
} // namespace Platform

namespace Velmor {

/// A text or bubble that floats over the park. They are looked at together on the screen, once in each frame that is
/// drawn, touched or looked into, and only then, as a crowd walks its bubbles about in every frame: one that would
/// cover the text of another of higher rank, or a button or label of the HUD, fades out of the way, taking no tap,
/// until it is clear again, and all of them recede behind a popup, as the park does under its dim. On the HUD, such an
/// item only recedes behind popups.
class FloatingItem : public Component {
public:
    /// Lower ranks give way to higher ones; between equals, the one shown first gives way. A building site's sign,
    /// which the player is to tap, gives way only to the HUD, and its site moves it out from under the HUD first.
    enum class ERank { FACE, DIAL, AMOUNT, TIP, SIGN };

    static void Describe(Type<FloatingItem>& type);

    /// Whether this frame's look found it clear of all that it must not cover.
    bool _pIsClear() const;
    /// The part of the screen that it covers, in pixels from the bottom left.
    Rect ScreenRect() const;

    /// What a floating item keeps clear of: the HUD's buttons and texts that show now, measured once a frame.
    static std::span<const Rect> HudRects();
    /// Whether a popup covers the park, so that what floats over it recedes.
    static bool IsParkBehindPopup();

    /// The alpha of what floats over the park while a popup covers it.
    static constexpr float BEHIND_POPUP_ALPHA = 0.2f;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    /// Looks at them all, unless that was done in this frame.
    static void Settle();
    static void ArrangeAll();
    /// Its screen rect, worked out again only when it or the view has moved.
    Rect MeasureOnScreen();
    /// Moves by at most `step` of the whole way.
    void FadeTowards(float alpha, float step);

    /// What its screen rect was worked out from.
    struct Measure {
        uint32_t pose = 0;
        uint64_t view = 0;
        Rect local;
        bool operator==(const Measure&) const = default;
    };

    ERank _rank = ERank::FACE;
    /// What it covers; its own box when not set.
    Handle<Box> _box;
    Handle<Group> _group;
    /// What it is drawn on, found when it shows.
    Handle<Canvas> _canvas;
    std::optional<Measure> _measure;
    Rect _screenRect;
    /// When it was last shown, to settle ties of rank.
    int64_t _shownAt = 0;
    bool _isClear = true;
    /// Whether its group takes taps while it shows.
    bool _blocksPointer = true;
    bool _isLookedAt = false;
};

} // namespace Velmor
