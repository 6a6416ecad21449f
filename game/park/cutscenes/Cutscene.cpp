/*
 * Blocks the camera and interactions while a cutscene runs, and tells listeners when one begins or
 * finishes. Finish and Abort share one cleanup, which also reports to the CutsceneManager, and
 * Destroyed covers a cutscene that is torn down while under way.
 */
#include "game/park/cutscenes/Cutscene.h"

#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/cutscenes/CutsceneManager.h"
#include "game/park/hub/ParkManager.h"
#include "game/tutorial/FtueController.h"

namespace Velmor {

void Cutscene::Describe(Type<Cutscene>& type)
{
    type.Field("_cameras", &Cutscene::_cameras);
}

Handle<VirtualCamera> Cutscene::FirstCamera() const
{
    return _cameras.empty() ? nullptr : _cameras.front();
}

void Cutscene::Begin(Callback<> onComplete, const CutsceneParameters&)
{
    _onComplete = std::move(onComplete);
    _isUnderWay = true;

    ParkManager::PauseTime(true);
    CameraController::BlockCamera(this);
    InteractionManager::_pBlockAll(true);
    _OnAnyCutsceneBegin.Raise(_pCutscene());
    _isAnyCutscenePlaying = true;
}

void Cutscene::Finish()
{
    // Cleanup comes before the callback, so that a callback which begins another cutscene does not
    // have its blocks and flags cleared again.
    OnFinishOrAbort();
    ParkManager::UnPauseTime();
    _onComplete.Take()();
    _OnAnyCutsceneFinish.Raise(_pCutscene());
}

// Neither the completion callback nor the finish event is run.
void Cutscene::Abort()
{
    OnFinishOrAbort();
}

void Cutscene::OnFinishOrAbort()
{
    // The research lesson keeps the park locked between its cutscenes.
    if (FtueController::_pActiveModuleType() != EModuleType::RESEARCH)
        ReleaseInput();

    _isPlaying = _isUnderWay = _isAnyCutscenePlaying = false;
    CutsceneManager::OnCutsceneFinishOrAbort(this);
}

// The check of _isUnderWay keeps an idle cutscene from lifting the blocks of one that is running.
void Cutscene::Destroyed()
{
    // The blocks are class-wide, and would outlast this park.
    if (!_isUnderWay)
        return;
    ReleaseInput();
    _isAnyCutscenePlaying = false;
}

void Cutscene::ReleaseInput()
{
    CameraController::UnBlockCamera(this);
    InteractionManager::_pBlockAll(false);
}

} // namespace Velmor
