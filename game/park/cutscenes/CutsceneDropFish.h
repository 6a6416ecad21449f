#pragma once

#include "game/park/cutscenes/Cutscene.h"

namespace Velmor {

/// Follows a newly discovered creature into its tank.
class CutsceneDropFish : public Cutscene {
public:
    ECutscene _pCutscene() const override { return ECutscene::DROP_FISH; }
    void Begin(Callback<> onComplete, const CutsceneParameters& parameters) override;

private:
    Routine Follow(CutsceneParameters parameters);
};

} // namespace Velmor
