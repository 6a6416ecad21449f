#pragma once

#include "game/park/cutscenes/Cutscene.h"

namespace Platform {
class CameraDolly;
class Path;
} // namespace Platform

namespace Velmor {

class SubCharacter;
class Submarine;

/// What the submarine's departure and return share: a crew member who runs along the pier, and a camera on a path.
class CutsceneSub : public Cutscene {
public:
    static void Describe(Type<CutsceneSub>& type);

    void Begin(Callback<> onComplete, const CutsceneParameters& parameters) override;
    void Abort() override;
    /// Finishes at once, with the crew member hidden.
    void OnSkip() override;

protected:
    struct Jump {
        float height;
        float seconds;
    };
    struct JumpData {
        Jump toDeck;
        Jump toSeat;
        Jump toShore;
    };

    void Created() override;
    void OnFinishOrAbort() override;

    virtual Routine Sequence() = 0;
    /// Ends a cutscene that lacks something to show.
    virtual void FinishUnseen() { Finish(); }

    static const JumpData& CurrentJumpData();
    static void OfferSkip();
    void Splash();
    void TriggerSubmarine(int parameter);
    float CameraPathLength() const;
    float CharacterPathLength() const;

    Routine MoveCamera(float start, float end);
    Routine MoveCharacter(float start, float end);
    Routine JumpCharacter(Vec3 end, Jump jump, bool isLocal);

    Handle<SubCharacter> _subCharacter;
    Handle<Path> _characterPath;
    Handle<CameraDolly> _dolly;
    Handle<Submarine> _submarine;

private:
    void PlaceCharacter(float distance, bool isBackwards);

    /// Along their paths, a second.
    float _characterSpeed = 8;
    float _characterAcceleration = 16;
    float _cameraSpeed = 4;
    Handle<Path> _cameraPath;
};

/// The crew member runs down the pier and jumps aboard, and the submarine dives.
class CutsceneSubOut : public CutsceneSub {
public:
    ECutscene _pCutscene() const override { return ECutscene::SUB_OUT; }

private:
    Routine Sequence() override;
    Routine Board();
};

/// The submarine surfaces, its rewards are shown, and the crew member runs home.
class CutsceneSubIn : public CutsceneSub {
public:
    ECutscene _pCutscene() const override { return ECutscene::SUB_IN; }

private:
    Routine Sequence() override;
    void FinishUnseen() override;
    Routine ShowRewards();
    Routine ShowRewardsAndFinish();
    void SeatCharacter();
    Routine JumpAshore();
};

} // namespace Velmor
