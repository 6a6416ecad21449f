/*
 * Recognises swipes from a pointer press and its release. The press records time and position, the
 * release is measured against them, and a movement that meets every requirement is raised through
 * OnGestureDetected. Lengths are fractions of the screen's width on both axes, so the limits do
 * not depend on the resolution. PressBrowsingButton turns such a swipe into a press of a previous
 * or next button.
 */
#include "campaign/presentation/widgets/OrbiqGestureDetector.h"

#include "campaign/client/Flags.h"
#include "campaign/client/objects/GameObjectUtils.h"
#include "platform/render/Screen.h"

namespace VantrixOrbiqSDK {

void OrbiqGestureDirectionRequirement::Describe(Type<OrbiqGestureDirectionRequirement>& type)
{
    type.Field("Enabled", &OrbiqGestureDirectionRequirement::Enabled);
    type.Field("Requirement", &OrbiqGestureDirectionRequirement::Requirement);
}

void OrbiqSwipeGestureRequirements::Describe(Type<OrbiqSwipeGestureRequirements>& type)
{
    type.Field("MaxDuration", &OrbiqSwipeGestureRequirements::MaxDuration);
    type.Field("MinLength", &OrbiqSwipeGestureRequirements::MinLength);
    type.Field("MinX", &OrbiqSwipeGestureRequirements::MinX);
    type.Field("MaxX", &OrbiqSwipeGestureRequirements::MaxX);
    type.Field("MinY", &OrbiqSwipeGestureRequirements::MinY);
    type.Field("MaxY", &OrbiqSwipeGestureRequirements::MaxY);
}

void OrbiqGestureDetector::Describe(Type<OrbiqGestureDetector>& type)
{
    type.Field("GestureTypesToDetect", &OrbiqGestureDetector::GestureTypesToDetect);
    type.Field("SwipeRequirements", &OrbiqGestureDetector::SwipeRequirements);
}

// A requirement that is not enabled passes any value, and a value equal to the limit passes too.
bool OrbiqGestureDetector::FulfillsMinDirectionRequirement(float value, OrbiqGestureDirectionRequirement requirement)
{
    return !requirement.Enabled || value >= requirement.Requirement;
}

bool OrbiqGestureDetector::FulfillsMaxDirectionRequirement(float value, OrbiqGestureDirectionRequirement requirement)
{
    return !requirement.Enabled || value <= requirement.Requirement;
}

void OrbiqGestureDetector::HandleOnPointerDown(const PointerEvent& data)
{
    // One press is remembered at a time; a second one before the release replaces it.
    _pointerDownInfo = {GetCurrentTime(), data.position};
}

void OrbiqGestureDetector::HandleOnPointerUp(const PointerEvent& data)
{
    if (const std::optional<OrbiqGesture> gesture = DetectGesture(data, GetCurrentTime()))
        OnGestureDetected.Raise(*gesture);
}

std::optional<OrbiqGesture> OrbiqGestureDetector::DetectGesture(const PointerEvent& data, double now) const
{
    return HasAnyFlag(GestureTypesToDetect, OrbiqGestureType::Swipe) ? DetectSwipe(data, now) : std::nullopt;
}

std::optional<OrbiqGesture> OrbiqGestureDetector::DetectSwipe(const PointerEvent& data, double now) const
{
    const OrbiqSwipeGestureRequirements& wanted = SwipeRequirements;
    // Subtracted as doubles before the cast, so that a large clock value does not cost the small
    // difference its precision.
    if (static_cast<float>(now - _pointerDownInfo.Timestamp) > wanted.MaxDuration)
        return std::nullopt;

    // On a screen 1000 wide, a drag from x 800 to x 500 gives -0.3. The vertical part is divided
    // by the width too, which keeps the angle true.
    const Vec2 swipe = (data.position - _pointerDownInfo.Position) / static_cast<float>(Screen::Width());
    // Squares are compared to spare a root: with a MinLength of 0.2, that drag's 0.09 passes 0.04.
    if (glm::dot(swipe, swipe) < wanted.MinLength * wanted.MinLength)
        return std::nullopt;

    // The limits judge size alone, so left and right count alike, while the gesture returned keeps
    // its sign for PressBrowsingButton.
    const Vec2 reach = glm::abs(swipe);
    if (!FulfillsMinDirectionRequirement(reach.x, wanted.MinX) ||
        !FulfillsMaxDirectionRequirement(reach.x, wanted.MaxX) ||
        !FulfillsMinDirectionRequirement(reach.y, wanted.MinY) ||
        !FulfillsMaxDirectionRequirement(reach.y, wanted.MaxY))
        return std::nullopt;
    return OrbiqGesture{OrbiqGestureType::Swipe, {swipe}};
}

void PressBrowsingButton(const OrbiqGesture& gesture, Handle<SceneObject> previous, Handle<SceneObject> next)
{
    // A swipe to the left has a negative x and goes to next; an x of 0 or more goes to previous.
    const Handle<SceneObject> button = gesture.Gesture.Swipe.x < 0 ? next : previous;
    if (gesture.Type == OrbiqGestureType::Swipe && button)
        GameObjectUtils::SimulateButtonPress(button);
}

} // namespace VantrixOrbiqSDK
