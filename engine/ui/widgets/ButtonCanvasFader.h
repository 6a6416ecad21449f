#pragma once

#include "engine/core/Prelude.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"

namespace BrellowEngine {

/// Makes the button on its object look locked while it is not interactable.
class ButtonCanvasFader : public Component {
public:
    static void Describe(Type<ButtonCanvasFader>& type);

private:
    void Started() override;
    void Tick() override;

    float _disabledAlpha = 0.5f;
    Handle<Button> _btnParent;
    Handle<Group> _canvasGroup;
};

} // namespace BrellowEngine
