#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// Where the camera's tracker goes when an area is tapped: to the area's own place, moved by the stop's `_position`.
/// Kept as a distance from the area, a stop moves with it, and most stops name their area and nothing else.
class CameraPositionData : public Asset {
public:
    struct AreaPosition {
        static void Describe(Type<AreaPosition>& type)
        {
            type.Field("_areaId", &AreaPosition::_areaId);
            type.Field("_position", &AreaPosition::_position);
        }

        std::string _areaId;
        /// From the area's place, in the space of the tracker's parent. Zero, unless the view should stand off it.
        Vec3 _position;
    };

    static void Describe(Type<CameraPositionData>& type)
    {
        type.Field("_areaPositions", &CameraPositionData::_areaPositions);
    }

    std::vector<AreaPosition> _areaPositions;
};

} // namespace Velmor
