/*
 * Turns pointer clicks and calls to `Click` into `OnClick`, unless input is refused.
 */
#include "platform/ui/Button.h"

namespace Platform {

void Button::Describe(Type<Button>& type)
{
    type.Base<Control>();
    type.Field("onClick", &Button::OnClick);
    type.Method("Click", &Button::Click);
}

void Button::Click()
{
    if (AcceptsInput())
        OnClick.Raise();
}

} // namespace Platform
