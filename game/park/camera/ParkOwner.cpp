/*
 * Toggles the owner's camera through the latest `ParkOwner` created; without one, or without a
 * camera, nothing happens.
 */
#include "game/park/camera/ParkOwner.h"

namespace Velmor {

void ParkOwner::Describe(Type<ParkOwner>& type)
{
    type.Field("_camera", &ParkOwner::_camera);
}

void ParkOwner::Created()
{
    // Set first, because `ToggleActive` goes through it.
    _instance = this;
    ToggleActive(false);
}

void ParkOwner::ToggleActive(bool isActive)
{
    if (_instance && _instance->_camera)
        _instance->_camera->SetActive(isActive);
}

} // namespace Velmor
