#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// Where the camera's tracker goes when an area is tapped, in the space of the tracker's parent.
class CameraPositionData : public Asset {
public:
    struct AreaPosition {
        static void Describe(Type<AreaPosition>& type)
        {
            type.Field("_areaId", &AreaPosition::_areaId);
            type.Field("_position", &AreaPosition::_position);
        }

        std::string _areaId;
        Vec3 _position;
    };

    static void Describe(Type<CameraPositionData>& type)
    {
        type.Field("_areaPositions", &CameraPositionData::_areaPositions);
    }

    std::vector<AreaPosition> _areaPositions;
};

} // namespace Velmor
