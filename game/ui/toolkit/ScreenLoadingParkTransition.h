#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/Prelude.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

/// Shows a park's name and icon while it loads.
class ScreenLoadingParkTransition : public ScreenBaseT<ScreenLoadingParkTransition> {
public:
    static void Describe(Type<ScreenLoadingParkTransition>& type);

private:
    void OnShowScreen() override;

    Handle<Label> _parkNameText;
    Handle<Image> _parkIcon;
};

} // namespace Velmor
