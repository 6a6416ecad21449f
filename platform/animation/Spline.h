#pragma once

#include "platform/base/Math.h"
#include "platform/base/Recycled.h"

#include <span>

namespace Platform {

/// A Catmull-Rom curve through points, sampled by distance along it. Without points it stays at the origin.
class Spline {
public:
    Spline() = default;
    Spline(std::span<const Vec3> points, bool looped);

    float Length() const { return _distances.empty() ? 0 : _distances.back(); }

    /// The distance wrapped into a loop, or clamped to an open curve.
    float Normalise(float distance) const;

    Vec3 PositionAt(float distance) const;

    /// Of unit length; forward where the curve has no length.
    Vec3 DirectionAt(float distance) const;

private:
    static constexpr int SAMPLES_PER_SEGMENT = 20;

    int SegmentCount() const;
    Vec3 Point(int index) const;
    float ParameterAt(float distance) const;
    Vec3 Evaluate(float parameter) const;

    // A tween through points makes one of these each time it starts.
    Recycled::Vector<Vec3> _points;
    Recycled::Vector<float> _distances; ///< From the start to each sample.
    bool _looped = false;
};

} // namespace Platform
