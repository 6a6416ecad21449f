#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/Prelude.h"
#include "platform/ui/Label.h"

namespace Velmor {

/// The end-of-day report: rating and ticket price, and what each has gained.
class ScreenOverlayReports : public ScreenBaseT<ScreenOverlayReports> {
public:
    static void Describe(Type<ScreenOverlayReports>& type);

    void OnBtnClose() { EndFlow(); }

private:
    void OnShowScreen() override;

    Handle<Label> _parkRatingText;
    Handle<Label> _parkRatingIncreaseText;
    Handle<SceneObject> _parkRatingIncreaseRect;
    Handle<Label> _ticketPriceText;
    Handle<Label> _ticketPriceIncreaseText;
    Handle<SceneObject> _ticketPriceIncreaseRect;
};

} // namespace Velmor
