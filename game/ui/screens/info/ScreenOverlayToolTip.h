#pragma once

#include "game/ui/screens/Overlay.h"
#include "platform/ui/Label.h"

namespace Velmor {

/// A title and a few words on what the player has tapped.
class ScreenOverlayToolTip : public Overlay<ScreenOverlayToolTip> {
public:
    static void Describe(Type<ScreenOverlayToolTip>& type);

    /// Takes texts, not keys.
    void Configure(std::string_view title, std::string_view body);
    void CloseScreen() { Close(); }

private:
    Handle<Label> _textTitle;
    Handle<Label> _textContent;
};

} // namespace Velmor
