/*
 * Holds the screen's size, safe area and wake setting in globals, which need no window; SetSize
 * stores the size through Resized, then passes it to the window.
 */
#include "platform/render/Screen.h"

#include "platform/render/Window.h"

namespace Platform {

namespace {

Vec2i size{540, 960};
float density = 1;
std::optional<Rect> safeArea;
bool keepsAwake = false;

} // namespace

int Screen::Width()
{
    return size.x;
}

int Screen::Height()
{
    return size.y;
}

Vec2 Screen::Size()
{
    return size;
}

void Screen::SetSize(int width, int height)
{
    Resized(width, height, density);
    // Passes on the stored size, not the one asked for: 0 x 500 has become 1 x 500.
    Window::Resize(size.x, size.y);
}

Rect Screen::SafeArea()
{
    return safeArea.value_or(Rect::FromMinMax({}, Size()));
}

void Screen::SetSafeArea(std::optional<Rect> area)
{
    safeArea = area;
}

bool Screen::KeepsAwake()
{
    return keepsAwake;
}

void Screen::SetKeepsAwake(bool keep)
{
    keepsAwake = keep;
}

void Screen::Resized(int width, int height, float pixelsPerPoint)
{
    size = {std::max(width, 1), std::max(height, 1)};
    density = pixelsPerPoint;
}

} // namespace Platform
