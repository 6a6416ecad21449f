/*
 * Turns a queue of fed events into the input of one frame at a time. Each `InputFeed` call queues
 * a closure, and `Input::BeginFrame` forgets the last frame's changes, then runs closures from the
 * front until one returns false. That one and those behind it wait for the next frame, which keeps
 * the order and spreads a press and its release over two frames. The touches are then listed anew,
 * without those the UI claimed, and the wheel pinch adds its own. The getters only read the shared
 * `state`.
 */
#include "platform/input/Input.h"

#include "platform/input/InputFeed.h"
#include "platform/input/WheelPinch.h"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>

namespace Platform {
namespace {

// The left button lands and lifts a finger with this id, so a touch fed with the same id is the
// same finger.
constexpr int MouseFinger = 0;

/// A key or a mouse button.
struct Switch {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool typed = false;
    /// The press went to the UI.
    bool isClaimed = false;

    void BeginFrame() { pressed = released = typed = isClaimed = false; }

    /// False when it has already changed in this frame.
    bool Set(bool down)
    {
        // One change per frame: a second would overwrite the first before the game had seen it.
        if (pressed || released || typed)
            return false;
        pressed = down && !held;
        released = !down && held;
        // A first press sets `pressed` and `typed`; a repeat in a later frame sets `typed` alone,
        // because `held` is already true.
        typed = held = down;
        return true;
    }
};

struct Finger {
    Touch touch;
    bool isClaimed = false;
    // Set for a finger that lands when no other is listed. Fingers that land beside it do not
    // inherit the role when it lifts.
    bool isMouse = false;
};

struct State {
    /// Each applies one thing that was fed, or returns false to wait for the next frame.
    std::deque<std::function<bool()>> pending;
    // Holds claimed fingers too, as they still move the mouse and hold button 0; `touches` is what
    // the game gets.
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    WheelPinch pinch;
    Vec2 mouse;
    float wheel = 0;
    std::array<Switch, 3> buttons;
    std::array<Switch, KeyCount> keys;
    std::string typed;
    Input::Claim wheelClaim;
    Input::Claim touchClaim;
    std::function<bool(Key)> keyClaim;
} state;

Switch& SwitchOf(Key key)
{
    return state.keys.at(static_cast<size_t>(key));
}

Finger* FindFinger(int id)
{
    const auto found = std::ranges::find(state.fingers, id, [](const Finger& finger) { return finger.touch.finger; });
    return found == state.fingers.end() ? nullptr : &*found;
}

bool Land(int id, Vec2 position)
{
    // A finger that is still down makes a second landing meaningless, so it is dropped. One that
    // lifted in this frame must be seen lifting first, so the landing waits.
    if (const Finger* finger = FindFinger(id))
        return !finger->touch.HasLifted();

    const bool isFirst = state.fingers.empty();
    // The UI is asked once, at the landing, and its answer holds until the finger lifts, wherever
    // it moves.
    state.fingers.push_back({{id, position}, state.touchClaim && state.touchClaim(position), isFirst});
    // A real finger ends the wheel's pinch, whose two touches would otherwise mix with it.
    state.pinch.Stop();
    // A lifted finger stays listed for its last frame, so with an empty list button 0 has not
    // changed yet in this frame and `Set` accepts the press.
    if (isFirst) {
        state.mouse = position;
        state.buttons[0].Set(true);
    }
    return true;
}

bool Move(int id, Vec2 position)
{
    Finger* finger = FindFinger(id);
    if (!finger || finger->touch.HasLifted() || finger->touch.position == position)
        return true;
    // The landing must be seen at its own position, so the movement waits a frame.
    if (finger->touch.phase == TouchPhase::Began)
        return false;

    // Movements within a frame add up: from x 10 to 14 and then to 17 gives one touch with a delta
    // of 7.
    finger->touch.delta += position - finger->touch.position;
    finger->touch.position = position;
    finger->touch.phase = TouchPhase::Moved;
    if (finger->isMouse)
        state.mouse = position;
    return true;
}

/// A finger that moved lifts a frame later, so that even the quickest flick is seen as a drag.
bool Lift(int id, TouchPhase phase)
{
    Finger* finger = FindFinger(id);
    if (!finger || finger->touch.HasLifted())
        return true;
    // `Began` waits too. A tap is thus `Began` in one frame and `Ended` in the next, and is gone
    // in the third.
    if (finger->touch.phase != TouchPhase::Stationary)
        return false;

    finger->touch.phase = phase;
    if (finger->isMouse)
        state.buttons[0].Set(false);
    return true;
}

bool IsAnyKeyTyped()
{
    return std::ranges::any_of(state.keys, &Switch::typed);
}

void ForgetLastFrame()
{
    // Must come before the queue runs: `Land` waits for a lifted finger to go, and `Lift` for the
    // `Stationary` phase set below.
    std::erase_if(state.fingers, [](const Finger& finger) { return finger.touch.HasLifted(); });
    for (Finger& finger : state.fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.delta = {};
    }
    std::ranges::for_each(state.buttons, &Switch::BeginFrame);
    std::ranges::for_each(state.keys, &Switch::BeginFrame);
    state.typed.clear();
    state.wheel = 0;
}

} // namespace

void Input::BeginFrame()
{
    ForgetLastFrame();
    while (!state.pending.empty() && state.pending.front()())
        state.pending.pop_front();

    state.touches.clear();
    for (const Finger& finger : state.fingers) {
        if (!finger.isClaimed)
            state.touches.push_back(finger.touch);
    }
    // Last, so that the pinch's touches follow the real ones.
    state.pinch.Step(state.touches);
}

std::span<const Touch> Input::Touches()
{
    return state.touches;
}
int Input::TouchCount()
{
    return static_cast<int>(state.touches.size());
}
Touch Input::TouchAt(int index)
{
    return state.touches.at(index);
}
Vec2 Input::MousePosition()
{
    return state.mouse;
}
bool Input::IsMouseHeld(int button)
{
    return state.buttons.at(button).held;
}
bool Input::WasMousePressed(int button)
{
    return state.buttons.at(button).pressed;
}
bool Input::WasMouseReleased(int button)
{
    return state.buttons.at(button).released;
}
float Input::Wheel()
{
    return state.wheel;
}
bool Input::IsKeyHeld(Key key)
{
    // Tells of a key even when the UI claimed its press, and so does `Axis`.
    return SwitchOf(key).held;
}
bool Input::WasKeyPressed(Key key)
{
    return SwitchOf(key).pressed && !SwitchOf(key).isClaimed;
}
bool Input::WasKeyClaimed(Key key)
{
    return SwitchOf(key).pressed && SwitchOf(key).isClaimed;
}
bool Input::WasKeyTyped(Key key)
{
    return SwitchOf(key).typed && !SwitchOf(key).isClaimed;
}
const std::string& Input::TypedText()
{
    return state.typed;
}
std::optional<Vec3> Input::Gravity()
{
    return std::nullopt;
}
void Input::SetWheelClaim(Claim claim)
{
    state.wheelClaim = std::move(claim);
}
void Input::SetTouchClaim(Claim claim)
{
    state.touchClaim = std::move(claim);
}
void Input::SetKeyClaim(std::function<bool(Key key)> claim)
{
    state.keyClaim = std::move(claim);
}

float Input::Axis(std::string_view name)
{
    // Two keys for one direction still count as 1, and opposite directions cancel out: D with
    // Right gives 1, D with A gives 0.
    const auto held = [](auto... keys) { return (IsKeyHeld(keys) || ...) ? 1.f : 0.f; };
    if (name == "Horizontal")
        return held(Key::D, Key::Right) - held(Key::A, Key::Left);
    if (name == "Vertical")
        return held(Key::W, Key::Up) - held(Key::S, Key::Down);
    if (name == "Vertical2")
        return held(Key::E) - held(Key::Q);
    throw std::invalid_argument("There is no input axis named " + std::string(name));
}

void InputFeed::FingerDown(int finger, Vec2 position)
{
    state.pending.emplace_back([=] { return Land(finger, position); });
}

void InputFeed::FingerMove(int finger, Vec2 position)
{
    state.pending.emplace_back([=] { return Move(finger, position); });
}

void InputFeed::FingerUp(int finger)
{
    state.pending.emplace_back([=] { return Lift(finger, TouchPhase::Ended); });
}

void InputFeed::Tap(Vec2 position)
{
    FingerDown(MouseFinger, position);
    FingerUp(MouseFinger);
}

void InputFeed::MouseMove(Vec2 position)
{
    state.pending.emplace_back([=] {
        // The mouse stays where it was released for that frame: the game asks what lies under it.
        if (state.buttons[0].released || !Move(MouseFinger, position))
            return false;
        // With no finger down `Move` has nothing to do and returns true, so it is this line that
        // moves a hovering mouse.
        state.mouse = position;
        return true;
    });
}

void InputFeed::MouseButton(int button, bool down)
{
    // A button other than 0, 1 or 2 throws here, at the feeding, and not later in `BeginFrame`.
    Switch* target = &state.buttons.at(button);
    // Button 0 takes the way of a finger. Its position is read when the closure runs, after the
    // mouse moves queued before it.
    if (button != 0)
        state.pending.emplace_back([=] { return target->Set(down); });
    else if (down)
        state.pending.emplace_back([] { return Land(MouseFinger, state.mouse); });
    else
        FingerUp(MouseFinger);
}

void InputFeed::Wheel(float notches)
{
    state.pending.emplace_back([=] {
        // The claim is asked where the mouse is when the turn's place in the queue comes. Notches
        // that are not claimed while a finger is down are dropped.
        if (state.wheelClaim && state.wheelClaim(state.mouse))
            state.wheel += notches;
        else if (state.fingers.empty())
            state.pinch.Turn(notches, state.mouse);
        return true;
    });
}

// Text fields apply a frame's keys before its text, so a key that follows text waits, as does a second key.
void InputFeed::KeyDown(Key key)
{
    state.pending.emplace_back([=] {
        Switch& target = SwitchOf(key);
        // `Set` stands last because it changes the key: a press that has to wait must leave no
        // trace.
        if (!state.typed.empty() || IsAnyKeyTyped() || !target.Set(true))
            return false;
        // Only a new press is offered to the UI, not a repeat.
        target.isClaimed = target.pressed && state.keyClaim && state.keyClaim(key);
        return true;
    });
}

void InputFeed::KeyUp(Key key)
{
    state.pending.emplace_back([=] { return SwitchOf(key).Set(false); });
}

void InputFeed::Type(std::string text)
{
    state.pending.emplace_back([text = std::move(text)] {
        state.typed += text;
        return true;
    });
}

void InputFeed::ReleaseAll()
{
    state.pending.emplace_back([] {
        // Each run lets go of what it can and returns false while something has to wait, such as a
        // finger that has just moved. `&=` does not short-circuit, so one that waits does not hold
        // up the others.
        bool isDone = true;
        for (const Finger& finger : state.fingers)
            isDone &= Lift(finger.touch.finger, TouchPhase::Cancelled);
        for (const std::span<Switch> switches : {std::span<Switch>(state.keys), std::span<Switch>(state.buttons)}) {
            for (Switch& one : switches)
                isDone &= !one.held || one.Set(false);
        }
        state.pinch.Stop();
        return isDone;
    });
}

bool InputFeed::IsIdle()
{
    return state.pending.empty() && state.pinch.IsIdle();
}

} // namespace Platform
