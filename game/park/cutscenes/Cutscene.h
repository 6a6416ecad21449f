#pragma once

#include "game/Prelude.h"

namespace Platform {
class VirtualCamera;
}

namespace Velmor {

class CreatureBase;

/// What the creature drop shows, and from where.
struct CutsceneParameters {
    Handle<CreatureBase> creature;
    Vec3 cameraPosition;
};

/// A short scripted sequence over the park. While it plays the clock is paused, and the camera and taps are blocked.
class Cutscene : public Component {
public:
    enum class ECutscene { SUB_OUT, SUB_IN, DROP_FISH };

    static void Describe(Type<Cutscene>& type);

    virtual ECutscene _pCutscene() const = 0;
    /// Only the submarine's sequences ever say so.
    bool _pIsPlaying() const { return _isPlaying; }
    /// One flag for all kinds: the first to end clears it.
    static bool _pIsAnyCutscenePlaying() { return _isAnyCutscenePlaying; }

    virtual void Begin(Callback<> onComplete, const CutsceneParameters& parameters);
    /// Stops it without its callback or the finish event, and leaves the clock paused.
    virtual void Abort();
    virtual void OnSkip() {}

    inline static Event<ECutscene> _OnAnyCutsceneBegin;
    inline static Event<ECutscene> _OnAnyCutsceneFinish;

protected:
    void Destroyed() override;

    virtual void Finish();
    virtual void OnFinishOrAbort();

    /// The one that it is seen through, or none.
    Handle<VirtualCamera> FirstCamera() const;

    bool _isPlaying = false;

private:
    void ReleaseInput();

    inline static bool _isAnyCutscenePlaying = false;

    std::vector<Handle<VirtualCamera>> _cameras;
    Callback<> _onComplete;
    bool _isUnderWay = false;
};

} // namespace Velmor
