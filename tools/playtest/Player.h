#pragma once

#include "game/Prelude.h"
#include "platform/input/Key.h"

namespace Velmor::Playtest {

/// A step that could not be taken, such as a tap on something that is covered.
class PlayError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Fingers, keys and patience: it runs the frames on a virtual clock, and acts only as a person could.
/// Points are in pixels from the bottom left. Each action returns once the game has seen all of it.
class Player {
public:
    explicit Player(double frameSeconds = 1.0 / 60);

    void Step();
    void Wait(double seconds);
    /// Waits for at most that long, and answers whether the condition came to hold.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// A button id, an area id, an object's path or a debug button's text. Throws `PlayError` when a touch would not
    /// reach it.
    void Tap(std::string_view target);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    /// Two fingers about the middle of the screen end that many times as far apart as they began.
    void Pinch(float factor);
    void Press(Key key, double heldSeconds = 0);
    void Back() { Press(Key::Escape); }
    void Type(std::string text);
    /// The application is paused, the wall clock moves (also backwards), and the application resumes.
    void Away(double seconds);

    /// The time that the frames have taken, without absences.
    double Seconds() const { return static_cast<double>(_frames) * _frameSeconds; }
    int Errors() const { return _errors; }
    int Exceptions() const { return _exceptions; }

private:
    /// Calls `move` once a frame with a fraction that ends at 1.
    void Glide(double seconds, const std::function<void(float)>& move);
    void Settle();

    double _frameSeconds;
    int64_t _frames = 0;
    int _errors = 0;
    int _exceptions = 0;
    Subscription _logSubscription;
};

} // namespace Velmor::Playtest
