/*
 * Turns wheel notches into a distance still to travel and spends it over several frames on two
 * touches placed left and right of a centre. `Turn` only adds to the distance; `Step`, called once
 * a frame, lands, moves and lifts the pair.
 */
#include "platform/input/WheelPinch.h"

#include "platform/render/Screen.h"

namespace Platform {
namespace {

constexpr int FirstFinger = 1000;
/// As shares of the screen's height.
constexpr float StartHalfGap = 0.25f;
constexpr float TravelPerNotch = 0.03f;
constexpr float ShareOfTravelPerFrame = 0.35f;
constexpr float SmallestStep = 1;

} // namespace

void WheelPinch::Turn(float notches, Vec2 centre)
{
    // On a screen 1000 pixels high, two notches are 60 pixels for each finger. The centre stays
    // put while the fingers are down.
    _travelLeft += notches * TravelPerNotch * Screen::Size().y;
    if (_halfGap == 0)
        _centre = centre;
}

void WheelPinch::Step(std::vector<Touch>& touches)
{
    if (IsIdle())
        return;

    const float startHalfGap = StartHalfGap * Screen::Size().y;
    // Of those 60 pixels the first step takes 21 and the next 13.65 of the remaining 39. A rest of
    // one pixel or less is taken whole, so the glide does end.
    float step = std::abs(_travelLeft) <= SmallestStep ? _travelLeft : _travelLeft * ShareOfTravelPerFrame;
    step = std::max(step, -startHalfGap / 2);

    TouchPhase phase = TouchPhase::Moved;
    if (_halfGap == 0) {
        phase = TouchPhase::Began;
        _halfGap = startHalfGap;
        step = 0;
    } else if (step == 0 || _halfGap + step < startHalfGap / 4) {
        // Fingers that are about to meet lift, and land again for the rest of the way.
        phase = TouchPhase::Ended;
        // The step not taken stays in `_travelLeft`, so the next frame can land the fingers again
        // at the full gap.
        step = 0;
    }
    _halfGap += step;
    _travelLeft -= step;

    touches.push_back({FirstFinger, _centre - Vec2(_halfGap, 0), {-step, 0}, phase, true});
    touches.push_back({FirstFinger + 1, _centre + Vec2(_halfGap, 0), {step, 0}, phase, true});
    if (phase == TouchPhase::Ended)
        _halfGap = 0;
}

} // namespace Platform
