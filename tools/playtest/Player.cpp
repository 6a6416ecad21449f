/*
 * Puts touches and keys into the input feed and then steps the frame loop until the game has taken
 * them in. Step is where frames are run and counted, so waits, glides and the elapsed time all
 * rest on it. A log subscription counts errors and exceptions from construction onwards.
 */
#include "tools/playtest/Player.h"

#include "platform/input/InputFeed.h"
#include "platform/net/HttpRequest.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "tools/playtest/Targets.h"

namespace Velmor::Playtest {

Player::Player(double frameSeconds) : _frameSeconds(frameSeconds)
{
    _logSubscription = Log::OnMessage().Subscribe([this](const Log::Message& message) {
        // An assert counts as an error.
        _errors += message.kind == Log::Kind::Error || message.kind == Log::Kind::Assert;
        _exceptions += message.kind == Log::Kind::Exception;
    });
}

void Player::Step()
{
    Http::WaitWhileInFlight(_frameSeconds);
    FrameLoop::Step(_frameSeconds);
    ++_frames;
}

void Player::Wait(double seconds)
{
    // A condition that never holds makes the wait last its full length, unless a quit is
    // requested.
    WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const std::function<bool()>& condition, double limitSeconds)
{
    // The limit becomes whole frames: 0.1 seconds at 60 a second is 6. The condition is tested
    // before each step and once after the last, so a limit of 0 still tests it once.
    for (int64_t frames = Math::ToLong(std::round(limitSeconds / _frameSeconds)); !condition(); --frames) {
        if (frames <= 0 || Application::IsQuitRequested())
            return false;
        Step();
    }
    return true;
}

void Player::Tap(std::string_view target)
{
    const std::optional<Vec2> point = Targets::PointOf(target);
    if (!point)
        throw PlayError(fmt::format("'{}' is missing, hidden, locked or covered", target));
    TapAt(*point);
}

void Player::TapAt(Vec2 point)
{
    InputFeed::Tap(point);
    Settle();
}

void Player::Drag(Vec2 from, Vec2 to, double seconds)
{
    InputFeed::FingerDown(0, from);
    Glide(seconds, [&](float fraction) { InputFeed::FingerMove(0, Math::Lerp(from, to, fraction)); });
    InputFeed::FingerUp(0);
    Settle();
}

void Player::Pinch(float factor)
{
    constexpr double SECONDS = 0.4;
    // Scaled so that neither finger ends up further than a sixth of the height from the middle. On
    // a height of 2400, a factor of 2 goes from 200 to 400 pixels, and 0.5 from 400 to 200.
    const Vec2 middle = Screen::Size() / 2.f, reach(0, Screen::Size().y / 6 / std::max(factor, 1.f));
    InputFeed::FingerDown(0, middle - reach);
    InputFeed::FingerDown(1, middle + reach);
    Glide(SECONDS, [&](float fraction) {
        InputFeed::FingerMove(0, middle - reach * Math::Lerp(1, factor, fraction));
        InputFeed::FingerMove(1, middle + reach * Math::Lerp(1, factor, fraction));
    });
    InputFeed::FingerUp(0);
    InputFeed::FingerUp(1);
    Settle();
}

void Player::Press(Key key, double heldSeconds)
{
    InputFeed::KeyDown(key);
    Wait(heldSeconds);
    InputFeed::KeyUp(key);
    Settle();
}

void Player::Type(std::string text)
{
    InputFeed::Type(std::move(text));
    Settle();
}

void Player::Away(double seconds)
{
    Application::Suspend();
    Clock::MoveWallClock(TimeSpan::FromSeconds(seconds));
    Application::Resume();
    // An absence adds just this one frame to Seconds.
    Step();
}

void Player::Glide(double seconds, const std::function<void(float)>& move)
{
    // Gives the finger a frame at its starting point before it moves.
    Step();
    // At least one frame, so that even a glide of no length reaches the fraction 1. The default
    // drag of 0.3 seconds takes 18 at 60 a second.
    const int frames = std::max(Math::RoundToInt(seconds / _frameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        move(static_cast<float>(frame) / frames);
        Step();
    }
}

void Player::Settle()
{
    // Gives up after a second if the feed does not empty, and goes on without an error.
    WaitUntil(&InputFeed::IsIdle, 1);
    Step();
}

} // namespace Velmor::Playtest
