#pragma once

#include "platform/base/Math.h"

#include <span>

namespace Platform {

/// How far one moving part of a model is from rest. It turns and scales about its pivot, in the model's axes,
/// and carries its child parts with it. A scale of zero hides it.
struct PartPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
};

/// Whatever moves a model's parts. It is asked only when the model is drawn or one of its parts is located.
class PoseSource {
public:
    /// `parts` arrives at rest, indexed like ModelAsset::Parts(): part 0 is the whole model.
    virtual void WritePose(std::span<PartPose> parts) const = 0;

protected:
    ~PoseSource() = default;
};

} // namespace Platform
