#pragma once

#include "game/Prelude.h"
#include "platform/ui/Image.h"

namespace Velmor {

/// The progress bar or dial that floats over a queue, a viewing point or a stand.
class ProgressPopup : public Component {
public:
    static void Describe(Type<ProgressPopup>& type);

    void Show();
    /// Hides and empties it.
    void Remove();
    /// From 0 to 1.
    void UpdateProgress(float value);
    /// A point-of-interest camera hides the bar whatever is asked for here.
    void SetActive(bool isActive);

private:
    void Created() override;
    void Tick() override;

    bool _removeOnParkClosing = true;
    Handle<Image> fillRenderer;
    Handle<SceneObject> _bar;
    bool _isShowing = false;
    bool _isAnyPOICameraActive = false;
    bool _hasActiveRequest = false;
};

} // namespace Velmor
