/*
 * Binds the placement fields that can be set as data and gives a placement a readable form for
 * logs, such as "shop [BANNER]".
 */
#include "services/ads/AdTypes.h"

namespace BrellowEngine {

void AdPlacementDefinition::Describe(Type<AdPlacementDefinition>& type)
{
    type.Field("_placementID", &AdPlacementDefinition::_placementID);
    type.Field("_adType", &AdPlacementDefinition::_adType);
    type.Field("_prepareOnInit", &AdPlacementDefinition::_prepareOnInit);
}

std::string AdPlacementDefinition::ToString() const
{
    return fmt::format("{} [{}]", _placementID, EnumName(_adType));
}

} // namespace BrellowEngine
