/*
 * Turns points into a smooth curve that is read by distance. The constructor walks the curve once
 * and records the length so far at evenly spaced parameters; a query then normalises its distance,
 * searches that table for the parameter and evaluates the cubic there. With fewer than two points
 * the table stays empty and the length is 0, which the queries test before they search.
 */
#include "platform/animation/Spline.h"

#include <algorithm>

namespace Platform {

Spline::Spline(std::span<const Vec3> points, bool looped) : _points(points.begin(), points.end()), _looped(looped)
{
    if (_points.size() < 2)
        return;
    _distances.reserve(SegmentCount() * SAMPLES_PER_SEGMENT + 1);
    _distances.push_back(0);
    Vec3 previous = _points.front();
    // Sums straight chords between samples. Three open points give 2 segments, 40 chords and 41
    // entries, the first being 0.
    for (int sample = 1; sample <= SegmentCount() * SAMPLES_PER_SEGMENT; ++sample) {
        const Vec3 point = Evaluate(static_cast<float>(sample) / SAMPLES_PER_SEGMENT);
        _distances.push_back(_distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

float Spline::Normalise(float distance) const
{
    if (Length() <= 0 || !std::isfinite(distance))
        return 0;
    // Floor also brings negative distances into range: -1 on a loop of length 10 becomes 9.
    if (_looped)
        distance -= std::floor(distance / Length()) * Length();
    return std::clamp(distance, 0.f, Length());
}

Vec3 Spline::PositionAt(float distance) const
{
    if (Length() <= 0)
        return _points.empty() ? Vec3(0) : _points.front();
    return Evaluate(ParameterAt(distance));
}

Vec3 Spline::DirectionAt(float distance) const
{
    constexpr float STEP = 0.02f;
    if (Length() > 0) {
        const float parameter = ParameterAt(distance);
        const Vec3 direction = Evaluate(parameter + STEP) - Evaluate(parameter - STEP);
        if (const float length = glm::length(direction); length > 0)
            return direction / length;
    }
    return {0, 0, 1};
}

int Spline::SegmentCount() const
{
    return static_cast<int>(_points.size()) - (_looped ? 0 : 1);
}

/// Past its ends, an open curve carries straight on.
Vec3 Spline::Point(int index) const
{
    const int count = static_cast<int>(_points.size());
    if (_looped)
        return _points[(index + count) % count];
    if (index < 0)
        return 2.f * _points[0] - _points[1];
    return index < count ? _points[index] : 2.f * _points[count - 1] - _points[count - 2];
}

/// Counts segments: 1.5 is half way through the second.
float Spline::ParameterAt(float distance) const
{
    distance = Normalise(distance);
    // Leaving out the first and last entries keeps both after[-1] and after[0] inside the table,
    // whatever the distance.
    const auto after = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const float span = after[0] - after[-1];
    // With entries 0, 2, 6 and a distance of 3, the entry after is number 2, the span 4 and the
    // remainder 0.75, so the place is 1.25 samples, or 0.0625 segments.
    const float remainder = span > 0 ? (after[0] - distance) / span : 0;
    return (static_cast<float>(after - _distances.begin()) - remainder) / SAMPLES_PER_SEGMENT;
}

Vec3 Spline::Evaluate(float parameter) const
{
    const int segment = std::clamp(static_cast<int>(parameter), 0, SegmentCount() - 1);
    // Falls outside 0 to 1 when DirectionAt steps past an end; the end segment's cubic is then
    // extended.
    const float t = parameter - segment;
    const Vec3 a = Point(segment - 1), b = Point(segment), c = Point(segment + 1), d = Point(segment + 2);
    const float length = glm::distance(b, c);
    // Gives the end point without rounding, and avoids 0 / 0 in the slopes when neighbouring
    // points coincide.
    if (t == 1 || length == 0)
        return c;
    // Slopes in proportion to the segment keep a short one beside a long one from doubling back.
    const Vec3 leaving = (c - a) * (length / (glm::distance(a, b) + length));
    const Vec3 arriving = (d - b) * (length / (length + glm::distance(c, d)));
    return b +
           t * (leaving + t * (3.f * (c - b) - 2.f * leaving - arriving + t * (2.f * (b - c) + leaving + arriving)));
}

} // namespace Platform
