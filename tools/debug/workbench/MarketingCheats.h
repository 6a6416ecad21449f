#pragma once

#include "game/Prelude.h"
#include "platform/input/Key.h"

namespace Velmor {

/// Keys for filming the game on a desktop. It takes its object with it as soon as it is created, so that players never
/// have them: give it an object of its own.
class MarketingCheats : public Component {
public:
    enum class EKeyCommand {
        CAMERA_ROTATE_LEFT,
        CAMERA_ROTATE_RIGHT,
        CAMERA_ZOOM_IN,
        CAMERA_ZOOM_OUT,
        SAVE_CAMERA_POSITION,
        RESTORE_CAMERA_POSITION,
        TOGGLE_ANTIASING,
        TOGGLE_UI,
        INFINITE_MONEY,
        FREEZE_GAMEPLAY,
        CYCLE_RESOLUTIONS,
    };

    static constexpr float CAMERA_ROTATE_SPEED = 20;
    static constexpr float CAMERA_ZOOM_SPEED = 10;

    static void Describe(Type<MarketingCheats>& type);

protected:
    void Created() override;

private:
    void Tick() override;
    void DoCommand(EKeyCommand command);
    void CycleResolution();

    Vec2 _defaultScreenResolution{540, 960};
    /// 0 is the default resolution.
    size_t _screenResolutionIndex = 0;
};

} // namespace Velmor
