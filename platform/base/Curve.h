#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <vector>

namespace Platform {

/// A value over time. Outside its keys it holds the first or last value; without keys it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// The slopes on arriving and on leaving. Without one, the curve heads straight for the neighbouring key.
        std::optional<float> inTangent;
        std::optional<float> outTangent;

        bool operator==(const Key&) const = default;
    };

    static Curve Constant(float value) { return {{Key{0, value}}}; }
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

    /// In order of time.
    std::vector<Key> keys;
};

/// A colour over time. Outside its keys it holds the first or last colour; without keys it is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;

        bool operator==(const Key&) const = default;
    };

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

    /// In order of time.
    std::vector<Key> keys;
};

} // namespace Platform
