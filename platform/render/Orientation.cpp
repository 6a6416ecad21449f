/*
 * Remembers the orientation last asked for and swaps the window's sides when its shape disagrees.
 */
#include "platform/render/Orientation.h"

#include "platform/render/Screen.h"

namespace Platform::Orientation {
namespace {

auto requested = ScreenOrientation::Portrait;

bool Fits(ScreenOrientation orientation)
{
    const bool isLandscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    // A square screen fits every orientation.
    return isLandscape ? Screen::Width() >= Screen::Height() : Screen::Width() <= Screen::Height();
}

} // namespace

ScreenOrientation Current()
{
    if (Fits(requested))
        return requested;
    // The window may have changed shape since the request: at 1920 by 1080, a request for Portrait
    // is answered with LandscapeLeft.
    return Fits(ScreenOrientation::Portrait) ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Request(ScreenOrientation orientation)
{
    requested = orientation;
    if (!Fits(orientation))
        Screen::SetSize(Screen::Height(), Screen::Width());
}

} // namespace Platform::Orientation
