#pragma once

#include "platform/ui/Control.h"

namespace Platform {

class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    /// Raises `OnClick` if it accepts input.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }

    Listeners<> OnClick;
};

} // namespace Platform
