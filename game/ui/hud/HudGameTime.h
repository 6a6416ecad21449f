#pragma once

#include "game/ui/SceneInstance.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/ui/Label.h"

namespace Velmor {

struct StaticParkEvent;

/// The park's clock, and the banner that announces the day's events.
class HudGameTime : public Component, public SceneInstance<HudGameTime> {
public:
    static void Describe(Type<HudGameTime>& type);

    void ToggleVisible(bool isVisible);
    void OnParkEventStart(std::string_view parkEventTitle);
    void OnParkEventEnd();

private:
    void Created() override;
    void Enabled() override;
    void Tick() override;
    void OnStaticEvent(const StaticParkEvent& parkEvent);
    void SetBanner(std::string_view text);

    Handle<SceneObject> _content;
    Handle<Label> _gameTimeText;
    /// What carries the banner's text; shown only while there is one.
    Handle<SceneObject> _parkEventBanner;
    Handle<Label> _parkEventText;
    Handle<ClipPlayer> _parkTextAnim;
    int _hour = 0;
    int _minutes = 0;
};

} // namespace Velmor
