#include "engine/ui/input/OverridableInput.h"

namespace BrellowEngine {

void OverridableInput::Created()
{
    TouchSource::Created();
    if (!_instance)
        _instance = this;
}

int OverridableInput::TouchCount()
{
    const auto getCount = _pGetTouchCountOverride;
    return getCount ? getCount() : TouchSource::TouchCount();
}

Touch OverridableInput::TouchAt(int index)
{
    const auto getTouch = _pGetTouchOverride;
    return getTouch ? getTouch(index) : TouchSource::TouchAt(index);
}

void OverridableInputModule::Created()
{
    EventSystem::Created();
    SetTouchSource(Owner().AddComponent<OverridableInput>());
}

} // namespace BrellowEngine
