/*
 * Passes a press on to two events, first the popup's own and then the static one shared by all
 * popups, and forwards fill and sort order to its widgets if they are set.
 */
#include "game/ui/hud/ProgressPopupHud.h"

namespace Velmor {

void ProgressPopupHud::Describe(Type<ProgressPopupHud>& type)
{
    type.Field("_progressBar", &ProgressPopupHud::_progressBar);
    type.Field("_canvas", &ProgressPopupHud::_canvas);
    type.Method("OnPressed", &ProgressPopupHud::OnPressed);
}

void ProgressPopupHud::OnPressed()
{
    _OnPressed.Raise();
    _OnPressedAnyPopup.Raise();
}

void ProgressPopupHud::UpdateProgressBar(float value)
{
    if (_progressBar)
        _progressBar->SetFill(value);
}

void ProgressPopupHud::SetCanvasSortOrder(int sortOrder)
{
    if (_canvas)
        _canvas->SetSortingOrder(sortOrder);
}

} // namespace Velmor
