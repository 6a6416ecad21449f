#pragma once

#include "game/park/cutscenes/Cutscene.h"
#include "game/park/hub/ParkSingleton.h"

namespace Velmor {

/// Starts the park's cutscenes by kind, and forwards the skip button to them.
class CutsceneManager : public ParkSingleton<CutsceneManager> {
public:
    static void Describe(Type<CutsceneManager>& type);

    /// None, and no callback, when the park lacks that cutscene or it is already playing.
    static Handle<Cutscene> PlayCutscene(Cutscene::ECutscene cutscene, Callback<> onComplete = {},
                                         const CutsceneParameters& parameters = {});
    /// The creature drop does not count.
    static bool IsAnyCutscenePlaying();
    static void OnSkipPressed();
    static void OnCutsceneFinishOrAbort(Handle<Cutscene> cutscene);

private:
    Handle<Cutscene> Find(Cutscene::ECutscene cutscene) const;

    Handle<Cutscene> _subOutCutscene;
    Handle<Cutscene> _subInCutscene;
    Handle<Cutscene> _dropFishCutscene;
    std::vector<Handle<Cutscene>> _activeCutscenes;
};

} // namespace Velmor
