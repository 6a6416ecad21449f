/*
 * Keeps tabs exclusive through one static event: a press is announced to them all, and each
 * compares the pressed handle with itself and recolours.
 */
#include "game/ui/area/AreaTab.h"

namespace Velmor {

void AreaTab::Describe(Type<AreaTab>& type)
{
    type.Field("_startActive", &AreaTab::_startActive);
    type.Field("_tabBg", &AreaTab::_tabBg);
    type.Field("_activeColour", &AreaTab::_activeColour);
    type.Field("_inactiveColour", &AreaTab::_inactiveColour);
    type.Method("OnPressed", &AreaTab::OnPressed);
}

void AreaTab::Created()
{
    _OnAnyTabPressed.Add(this, &AreaTab::OnAnyTabPressed);
}

void AreaTab::Enabled()
{
    // Enabling returns the tab to its starting state, so an earlier selection does not survive a
    // disable and enable.
    _isActive = _startActive;
    SetBackgroundColour();
}

void AreaTab::SetBackgroundColour()
{
    if (_tabBg)
        _tabBg->SetColor(_isActive ? _activeColour : _inactiveColour);
}

void AreaTab::OnAnyTabPressed(Handle<AreaTab> tab)
{
    if (!_tabBg)
        return;
    const bool wasActive = std::exchange(_isActive, tab == this);
    SetBackgroundColour();
    if (_isActive && !wasActive)
        _OnPressed.Raise();
}

} // namespace Velmor
