/*
 * Turns SDL events into calls on the input feed. Translate picks a handler by event type, and the
 * helpers above it convert SDL's conventions, such as a y axis that runs down, to those of the
 * feed. Mouse events that SDL makes up from touches are dropped, since the same touch also arrives
 * as a finger. When the window loses focus everything is released, because the matching key and
 * button releases may never arrive.
 */
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"

#include <SDL.h>

namespace Platform {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return Key::Alt;
    // Left and right variants were merged above; other keys go by SDL's name for them, and
    // TranslateKey ignores those that yield no Key.
    default: return KeyFromName(SDL_GetKeyName(code));
    }
}

Vec2 PixelOf(int x, int y)
{
    // The half moves from the corner of a point to its centre: at 2 pixels per point and a screen
    // 100 high, (10, 10) becomes (21, 79).
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * Window::PixelsPerPoint();
    return {fromTop.x, Screen::Size().y - fromTop.y};
}

void TranslateFinger(const SDL_TouchFingerEvent& event)
{
    // The mouse is finger 0.
    const int finger = 1 + static_cast<int>(static_cast<uint64_t>(event.fingerId) % 997);
    // SDL gives finger positions as fractions of the window from its top left corner.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN)
        return InputFeed::FingerDown(finger, position);
    // A lifted finger passes here too, so its last position is known before its release.
    InputFeed::FingerMove(finger, position);
    if (event.type == SDL_FINGERUP)
        InputFeed::FingerUp(finger);
}

void TranslateButton(const SDL_MouseButtonEvent& event)
{
    // SDL numbers left, middle and right 1, 2 and 3, which become 0, 2 and 1 below; side buttons
    // start at 4 and are dropped.
    if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT)
        return;
    const int button = event.button == SDL_BUTTON_LEFT ? 0 : event.button == SDL_BUTTON_RIGHT ? 1 : 2;
    InputFeed::MouseMove(PixelOf(event.x, event.y));
    InputFeed::MouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
}

void TranslateKey(const SDL_KeyboardEvent& event)
{
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    if (!key)
        return;
    if (event.type == SDL_KEYUP)
        return InputFeed::KeyUp(*key);

    InputFeed::KeyDown(*key);
    if (key == Key::V && (event.keysym.mod & KMOD_CTRL)) {
        // SDL allocates the clipboard text, so SDL_free has to release it.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        InputFeed::Type(pasted ? pasted.get() : "");
    }
}

} // namespace

void InputFeed::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            MouseMove(PixelOf(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateButton(event.button); break;
    case SDL_MOUSEWHEEL: Wheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Trackpads send finger events as well, but their positions are not places on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            TranslateFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event.key); break;
    case SDL_TEXTINPUT: Type(event.text.text); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            ReleaseAll();
        break;
    default: break;
    }
}

} // namespace Platform
