#pragma once

namespace Platform {

/// The shape of a movement over its time.
enum class EEase {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_ELASTIC,
    OUT_ELASTIC,
    IN_OUT_ELASTIC,
    IN_BOUNCE,
    OUT_BOUNCE,
    IN_OUT_BOUNCE,
};

/// How far a movement has come at `progress`: exactly 0 at 0 and 1 at 1. Some shapes overshoot in between.
float Eased(EEase ease, float progress);

} // namespace Platform
