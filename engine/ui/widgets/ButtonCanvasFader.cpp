/*
 * Polls the button every tick and sets its group's alpha to 1 or _disabledAlpha.
 */
#include "engine/ui/widgets/ButtonCanvasFader.h"

namespace BrellowEngine {

void ButtonCanvasFader::Describe(Type<ButtonCanvasFader>& type)
{
    type.Field("_disabledAlpha", &ButtonCanvasFader::_disabledAlpha);
}

void ButtonCanvasFader::Started()
{
    _btnParent = GetComponent<Button>();
    // Added if absent; without a button, Tick does nothing.
    _canvasGroup = Owner().GetOrAddComponent<Group>();
}

void ButtonCanvasFader::Tick()
{
    if (_btnParent && _canvasGroup)
        _canvasGroup->SetAlpha(_btnParent->IsInteractable() ? 1 : _disabledAlpha);
}

} // namespace BrellowEngine
