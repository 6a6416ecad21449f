/*
 * Writes the title and the body straight into the labels and keeps no copy of them. Nothing is
 * refreshed on showing, so each new tip needs its own call to Configure.
 */
#include "game/ui/screens/info/ScreenOverlayToolTip.h"

#include "game/ui/screens/WidgetText.h"

namespace Velmor {

void ScreenOverlayToolTip::Describe(Type<ScreenOverlayToolTip>& type)
{
    type.Base<ScreenBase>();
    type.Field("_textTitle", &ScreenOverlayToolTip::_textTitle);
    type.Field("_textContent", &ScreenOverlayToolTip::_textContent);
    type.Method("CloseScreen", &ScreenOverlayToolTip::CloseScreen);
}

void ScreenOverlayToolTip::Configure(std::string_view title, std::string_view body)
{
    Widgets::SetText(_textTitle, title);
    Widgets::SetText(_textContent, body);
}

} // namespace Velmor
