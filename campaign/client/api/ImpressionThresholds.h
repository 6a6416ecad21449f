#pragma once

namespace VantrixOrbiqSDK {

/// How well an ad must be seen for its screen time to count. The values here are the SDK's defaults.
struct ImpressionThresholds {
    /// A fraction of the screen's area.
    double ScreenTimeImpressionMinScreenArea = 0.03;
    bool ScreenTimeImpressionMaxDistanceEnabled = false;
    float ScreenTimeImpressionMaxDistance = 100;
    bool ScreenTimeImpressionMaxAngleEnabled = true;
    /// In degrees.
    float ScreenTimeImpressionMaxAngle = 55;

    bool operator==(const ImpressionThresholds&) const = default;
};

} // namespace VantrixOrbiqSDK
