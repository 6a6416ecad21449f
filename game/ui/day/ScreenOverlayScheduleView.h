#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/Prelude.h"

namespace Velmor {

class EventScheduleSlot;

/// The day's feedings and shows. Those of areas that are not built yet stay a secret.
class ScreenOverlayScheduleView : public ScreenBaseT<ScreenOverlayScheduleView> {
public:
    static void Describe(Type<ScreenOverlayScheduleView>& type);

    void OnBtnClose() { EndFlow(); }

private:
    void OnRegisterScreen() override;
    void OnShowScreen() override;

    std::vector<Handle<EventScheduleSlot>> _slots;
};

} // namespace Velmor
