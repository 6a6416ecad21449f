#pragma once

#include "campaign/client/Prelude.h"
#include "platform/scene/Component.h"

namespace VantrixOrbiqSDK {

/// Tells a tap on an ad from a drag or a pinch that happens to end there. A frame's clicks come before its `Tick`, so
/// they see what the frames before them decided.
class OrbiqInGameAdMisclickPreventer : public Component {
public:
    static constexpr float MinDragDistancePixels = 15;

    /// The one preventer lives for the rest of the run.
    static void EnsureInstance();

    inline static Handle<OrbiqInGameAdMisclickPreventer> Instance;

    bool PreventAdClick = false;

private:
    struct TouchInfo {
        int FingerId = 0;
        float MovedDistance = 0;
    };
    struct MouseInfo {
        bool Active = false;
        float MovedDistance = 0;
        Vec2 PreviousPosition;
    };

    void Tick() override;
    void FollowMouse();
    void FollowTouches();

    std::vector<TouchInfo> _touchInfos;
    MouseInfo _mouseInfo;
};

} // namespace VantrixOrbiqSDK
