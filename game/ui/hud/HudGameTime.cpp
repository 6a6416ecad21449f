/*
 * Shows the park's time of day and a banner that announces static park events for four seconds.
 * Tick polls ParkManager for the clock, while events drive the banner: OnStaticEvent picks the
 * title, OnParkEventStart shows and animates it, and OnParkEventEnd clears it. Cutscenes hide the
 * content while they run.
 */
#include "game/ui/hud/HudGameTime.h"

#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "game/park/cutscenes/Cutscene.h"
#include "game/park/hub/ParkManager.h"
#include "game/ui/screens/WidgetMotion.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"

namespace Velmor {

namespace {

constexpr double STATIC_EVENT_BANNER_SECONDS = 4;

} // namespace

void HudGameTime::Describe(Type<HudGameTime>& type)
{
    type.Field("_content", &HudGameTime::_content);
    type.Field("_gameTimeText", &HudGameTime::_gameTimeText);
    type.Field("_parkEventBanner", &HudGameTime::_parkEventBanner);
    type.Field("_parkEventText", &HudGameTime::_parkEventText);
    type.Field("_parkTextAnim", &HudGameTime::_parkTextAnim);
}

void HudGameTime::Created()
{
    ParkManager::_OnStaticEventStart.Add(this, &HudGameTime::OnStaticEvent);
    // A park switch ends the banner early, so that an event of the old park is not announced in
    // the new one.
    ParkManager::_OnSwitchPark.Add(this, &HudGameTime::OnParkEventEnd);
    Cutscene::_OnAnyCutsceneBegin.Add(this, [this] { ToggleVisible(false); });
    Cutscene::_OnAnyCutsceneFinish.Add(this, [this] { ToggleVisible(true); });
}

void HudGameTime::Enabled()
{
    if (_parkTextAnim)
        _parkTextAnim->Rewind();
    // The rewind leaves the clip's first pose on the text, so scale and rotation are put back
    // after it, not before.
    if (_parkEventText) {
        _parkEventText->Owner().SetLocalScale(Math::One);
        _parkEventText->Owner().SetLocalRotation(Math::Euler(0, 0, 0));
    }
    // The pop is rewound to its smallest; the pill stands at its full size until the next one plays.
    if (_parkEventBanner)
        Widgets::ResetPose(*_parkEventBanner);
}

void HudGameTime::Tick()
{
    if (_hour == ParkManager::GetHour() && _minutes == ParkManager::GetMinutes())
        return;
    _hour = ParkManager::GetHour();
    _minutes = ParkManager::GetMinutes();
    // Both numbers are padded to two digits, so 9 and 5 read 09:05. The mspace tag gives the
    // characters one width, which keeps the clock from shifting as digits change.
    Widgets::SetText(_gameTimeText, fmt::format("<mspace=0.65em>{:02}:{:02}</mspace>", _hour, _minutes));
}

void HudGameTime::ToggleVisible(bool isVisible)
{
    Widgets::Show(_content, isVisible);
}

void HudGameTime::OnParkEventStart(std::string_view parkEventTitle)
{
    SetBanner(parkEventTitle);
    if (_parkTextAnim)
        _parkTextAnim->Play();
}

void HudGameTime::OnParkEventEnd()
{
    SetBanner("");
}

void HudGameTime::SetBanner(std::string_view text)
{
    Widgets::SetText(_parkEventText, text);
    Widgets::Show(_parkEventBanner, !text.empty());
}

void HudGameTime::OnStaticEvent(const StaticParkEvent& parkEvent)
{
    // A localisation key wins over the plain title. If the result is empty, no banner is shown and
    // no timer starts.
    const std::string title = parkEvent._titleNode.empty()
                                  ? parkEvent._title
                                  : ProjectLocalisationFacade::GetLocalisedText(parkEvent._titleNode);
    if (!_parkEventText || title.empty())
        return;
    OnParkEventStart(title);
    CallAfter(STATIC_EVENT_BANNER_SECONDS, {this, &HudGameTime::OnParkEventEnd});
}

} // namespace Velmor
