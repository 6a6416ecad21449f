/*
 * Adds up how far the mouse and each finger have travelled while pressed, and turns that into one
 * flag that click handlers read. Each `Tick` updates both records, sets the flag from them, and
 * then forgets lifted fingers.
 */
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdMisclickPreventer.h"

#include "platform/input/Input.h"

namespace VantrixOrbiqSDK {

void OrbiqInGameAdMisclickPreventer::EnsureInstance()
{
    if (Instance)
        return;
    const Handle<SceneObject> object = SceneObject::Create("OrbiqInGameAdMisclickPreventer");
    object->KeepAcrossScenes();
    Instance = object->AddComponent<OrbiqInGameAdMisclickPreventer>();
}

void OrbiqInGameAdMisclickPreventer::Tick()
{
    FollowMouse();
    FollowTouches();

    const auto isDrag = [](const auto& info) { return info.MovedDistance >= MinDragDistancePixels; };
    // The flag is set before lifted fingers are removed, so that a drag still counts in the frame
    // in which it ends.
    PreventAdClick = (_mouseInfo.Active && isDrag(_mouseInfo)) || std::ranges::any_of(_touchInfos, isDrag) ||
                     Input::TouchCount() > 1;

    // A finger that has lifted may land again in the very next frame, under the same number.
    std::erase_if(_touchInfos, [](const TouchInfo& info) {
        return std::ranges::none_of(
            Input::Touches(), [&](const Touch& touch) { return touch.finger == info.FingerId && !touch.HasLifted(); });
    });
}

void OrbiqInGameAdMisclickPreventer::FollowMouse()
{
    const bool isHeld = Input::IsMouseHeld(0) || Input::IsMouseHeld(1) || Input::IsMouseHeld(2);
    const Vec2 position = Input::MousePosition();
    // Distance is summed along the path, not measured from the start. A held mouse at x 100, 108
    // and 118 gives 0, 8 and 18, and the last passes the limit of 15.
    const float moved =
        _mouseInfo.Active ? _mouseInfo.MovedDistance + Math::Distance(_mouseInfo.PreviousPosition, position) : 0;
    _mouseInfo = {isHeld, moved, position};
}

void OrbiqInGameAdMisclickPreventer::FollowTouches()
{
    for (const Touch& touch : Input::Touches()) {
        const auto info = std::ranges::find(_touchInfos, touch.finger, &TouchInfo::FingerId);
        // A new finger starts at 0, and its movement counts from the next frame.
        if (info == _touchInfos.end())
            _touchInfos.push_back({touch.finger});
        else
            info->MovedDistance += Math::Length(touch.delta);
    }
}

} // namespace VantrixOrbiqSDK
