#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "engine/lifecycle/time/ITimedEvent.h"
#include "game/park/hub/ParkSingleton.h"
#include "platform/animation/Tween.h"

namespace Platform {
class SoundSource;
}

namespace Velmor {

class Gully;

/// Decides when the gull comes and whether it is golden. The HUD's gull layer flies it.
class GullyManager : public ParkSingleton<GullyManager>, public ITimedEvent, public InitialisationProxy::ITarget {
public:
    static constexpr const char* TIMED_EVENT_ID = "Gully";

    static void Describe(Type<GullyManager>& type);

    std::string _pTimedEventId() const override { return TIMED_EVENT_ID; }
    void OnStartInitialising() override;

    /// An interval has run out: the gull comes as soon as nothing else is going on.
    void SpawnGully();
    /// Hides the gull and starts the next interval, unless one is running.
    void ResetGullyAndSetInterval();
    void ToggleGullyObjActive(bool isActive);
    void FadeGullyAudio(bool isFadeIn, float duration);
    void TurnGully(bool isFacingLeft);
    void OnGullyPressed();
    /// The player has played the gull's game, so the count towards a golden one starts again.
    void GullyInteracted() { _gullyTimeSinceInteractionCount = 0; }

    bool _pIsGoldenGully() const { return _isGolden; }

private:
    void Created() override;
    void Destroyed() override;
    void Tick() override;

    static bool CanShowGully();

    /// Without one, the figure in the gull layer is used.
    Handle<Gully> _gully;
    /// Any source in the scene asks for the gull's loop, which then takes its place.
    Handle<SoundSource> _gullyAudioSource;

    float _gullyAudioMaxVolume = 0;
    Tween _audioFade;
    bool _spawnGullyWhenPossible = false;
    bool _isGullyActiveOnScreen = false;
    bool _isGolden = false;
    int _gullyTimeSinceInteractionCount = 0;
    int _goldenGullyShowFreq = 3;
};

} // namespace Velmor
