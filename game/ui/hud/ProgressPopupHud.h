#pragma once

#include "game/Prelude.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Velmor {

/// A progress bar on a canvas of its own, which can be pressed.
class ProgressPopupHud : public Component {
public:
    static void Describe(Type<ProgressPopupHud>& type);

    void OnPressed();
    void UpdateProgressBar(float value);
    void SetCanvasSortOrder(int sortOrder);

    Event<> _OnPressed;
    inline static Event<> _OnPressedAnyPopup;

private:
    Handle<Image> _progressBar;
    Handle<Canvas> _canvas;
};

} // namespace Velmor
