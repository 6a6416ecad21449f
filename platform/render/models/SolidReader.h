#pragma once

#include "platform/content/ContentNode.h"
#include "platform/render/models/Solids.h"

namespace Platform {

/// The faces of one entry of a model's `solids`, before it is coloured and placed.
struct SolidShape {
    enum class EWater { NONE, POOL, SEA, SHORE };

    /// Round solids are built about the y axis, which is what bands and wedges go by.
    Solids::Faces faces;
    /// Lays that axis along the solid's own, and gives a ball its radii.
    Mat4 orientation{1};
    EWater water = EWater::NONE;
};

/// While one lives, round solids are read with about half their sides: the version of a model that is seen from afar.
/// Models are read on one thread.
class FewerSides {
public:
    FewerSides();
    ~FewerSides();
    FewerSides(const FewerSides&) = delete;
    FewerSides& operator=(const FewerSides&) = delete;
};

/// Whether the key names a kind of solid, or one of their measures.
bool IsShapeKey(std::string_view key);
SolidShape ReadShape(const ContentNode& solid);

/// Where the copies of a solid go: its own pose under `places`, `scatter`, `along`, `repeat`, `ring` and `mirror`.
bool IsPlacementKey(std::string_view key);
std::vector<Mat4> ReadPlacements(const ContentNode& solid);

} // namespace Platform
