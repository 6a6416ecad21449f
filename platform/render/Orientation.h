#pragma once

namespace Platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// Which way up the screen is. A desktop turns it by swapping the window's sides.
namespace Orientation {

/// The one last asked for, as long as the screen's shape agrees with it.
ScreenOrientation Current();
void Request(ScreenOrientation orientation);

} // namespace Orientation
} // namespace Platform
