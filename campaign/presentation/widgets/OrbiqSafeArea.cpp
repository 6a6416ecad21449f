/*
 * Follows the screen's safe area and moves the box's anchors only when it changes.
 */
#include "campaign/presentation/widgets/OrbiqSafeArea.h"

#include "platform/render/Screen.h"

namespace VantrixOrbiqSDK {

Rect OrbiqSafeArea::GetSafeArea() const
{
    return Screen::SafeArea();
}

void OrbiqSafeArea::UpdateSafeArea()
{
    if (const Rect area = GetSafeArea(); area != _safeArea)
        ApplySafeArea(area);
}

void OrbiqSafeArea::ApplySafeArea(const Rect& safeArea)
{
    const Vec2 corner(safeArea.x, safeArea.y);
    // Anchors are fractions of the screen: from y 100, a height of 1800 on a 2000 high screen
    // gives 0.05 and 0.95.
    GetBox().SetAnchors(corner / Screen::Size(), (corner + safeArea.Size()) / Screen::Size());
    _safeArea = safeArea;
}

} // namespace VantrixOrbiqSDK
