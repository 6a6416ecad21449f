/*
 * The first instance created supplies the shared colours; later ones are ignored while it is set.
 */
#include "engine/ui/widgets/UIData.h"

namespace BrellowEngine {

void UIData::Describe(Type<UIData>& type)
{
    type.Field("_moneyTextColour", &UIData::_moneyTextColour);
    type.Field("_areaTextColour", &UIData::_areaTextColour);
}

void UIData::Created()
{
    if (!_instance)
        _instance = this;
}

} // namespace BrellowEngine
