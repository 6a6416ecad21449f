#pragma once

#include "game/Prelude.h"
#include "platform/ui/Image.h"

namespace Velmor {

/// A tab of the area panel. Pressing one makes all others inactive.
class AreaTab : public Component {
public:
    static void Describe(Type<AreaTab>& type);

    void OnPressed() { _OnAnyTabPressed.Raise(this); }
    void SetBackgroundColour();

    /// Only when it was not the active one already.
    Event<> _OnPressed;
    inline static Event<Handle<AreaTab>> _OnAnyTabPressed;

private:
    void Created() override;
    void Enabled() override;
    void OnAnyTabPressed(Handle<AreaTab> tab);

    bool _startActive = false;
    Handle<Image> _tabBg;
    Color _activeColour;
    Color _inactiveColour;
    bool _isActive = false;
};

} // namespace Velmor
