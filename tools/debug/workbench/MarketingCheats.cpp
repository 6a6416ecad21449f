/*
 * Each tick compares two key tables with the input and passes the commands of matching keys to one
 * switch. Keys in the press table act once per press, those in the hold table on each tick while
 * they are down. The switch changes global state such as quality, time scale and screen size, so
 * the effects do not belong to this component.
 */
#include "tools/debug/workbench/MarketingCheats.h"

#include "engine/lifecycle/singletons/Facades.h"
#include "engine/ui/screens/ScreenFacade.h"
#include "platform/input/Input.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"

namespace Velmor {

namespace {

using enum MarketingCheats::EKeyCommand;
using KeyMapping = std::pair<Key, MarketingCheats::EKeyCommand>;

constexpr int FILMING_ANTI_ALIASING = 8;
constexpr Vec2i SCREEN_RESOLUTIONS[] = {{1125, 2436}, {2048, 2732}};

constexpr KeyMapping KEY_MAPPING_PRESS[] = {
    {Key::E, TOGGLE_ANTIASING},  {Key::F, FREEZE_GAMEPLAY},         {Key::I, INFINITE_MONEY},
    {Key::L, CYCLE_RESOLUTIONS}, {Key::R, RESTORE_CAMERA_POSITION}, {Key::S, SAVE_CAMERA_POSITION},
    {Key::U, TOGGLE_UI},
};
constexpr KeyMapping KEY_MAPPING_HOLD[] = {
    {Key::Left, CAMERA_ROTATE_LEFT},
    {Key::Right, CAMERA_ROTATE_RIGHT},
    {Key::Up, CAMERA_ZOOM_IN},
    {Key::Down, CAMERA_ZOOM_OUT},
};

} // namespace

void MarketingCheats::Describe(Type<MarketingCheats>& type)
{
    type.Field("_defaultScreenResolution", &MarketingCheats::_defaultScreenResolution);
}

void MarketingCheats::Created()
{
    // The object lasts until the frame ends.
    SetEnabled(false);
    Destroy(&Owner());
}

void MarketingCheats::Tick()
{
    for (const auto& [key, command] : KEY_MAPPING_PRESS)
        if (Input::WasKeyPressed(key))
            DoCommand(command);
    for (const auto& [key, command] : KEY_MAPPING_HOLD)
        if (Input::IsKeyHeld(key))
            DoCommand(command);
}

void MarketingCheats::DoCommand(EKeyCommand command)
{
    switch (command) {
    // Whatever level is set goes to 0 first, and the next press sets 8.
    case TOGGLE_ANTIASING: Quality::SetAntiAliasing(Quality::AntiAliasing() == 0 ? FILMING_ANTI_ALIASING : 0); break;
    case TOGGLE_UI:
        // Without a screen facade the key does nothing.
        if (const Handle<ScreenFacade> screens = Facades<ScreenFacade>::Instance())
            screens->Owner().SetActive(!screens->Owner().IsActive());
        break;
    // Unfreezing sets the scale to 1, not to what it was before the freeze.
    case FREEZE_GAMEPLAY: Clock::SetTimeScale(Clock::TimeScale() == 0 ? 1 : 0); break;
    case CYCLE_RESOLUTIONS: CycleResolution(); break;
    default: break;
    }
}

void MarketingCheats::CycleResolution()
{
    // The extra slot stands for the default size. With two entries in the table the index runs 0,
    // 1, 2, 0, which gives 540 by 960, 1125 by 2436, 2048 by 2732 and the default again.
    _screenResolutionIndex = (_screenResolutionIndex + 1) % (std::size(SCREEN_RESOLUTIONS) + 1);
    const Vec2i size =
        _screenResolutionIndex == 0 ? Vec2i(_defaultScreenResolution) : SCREEN_RESOLUTIONS[_screenResolutionIndex - 1];
    Screen::SetSize(size.x, size.y);
}

} // namespace Velmor
