/*
 * Decides what a tap on an area does. OnInteracted blocks the camera, then either opens the panel
 * or ends at once. Both ways lead to EndInteraction, directly or as the callback given to
 * ShowScreen, and it lifts the block.
 */
#include "game/park/areas/Area.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/sound/SoundFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/ui/area/ScreenOverlayArea.h"

namespace Velmor {

void Area::OnInteracted()
{
    CameraController::BlockCamera(this);
    if (!CanOpenPanel()) {
        // The camera is already blocked, so a refused tap must end properly too. This comes before
        // BringIntoView, as its camera reset would otherwise follow that move.
        EndInteraction();
        // A finished site opens from its sign alone: the view goes to it, where the sign can be tapped.
        if (_constructionManager && _constructionManager->_pState() == ConstructionManager::EState::READY)
            _constructionManager->BringIntoView();
        return;
    }

    CameraController::SetCameraPriority(_focusCamera);
    ScreenHelper::ShowScreen(ScreenOverlayArea::_pInstance(), true, {}, {this, &Area::EndInteraction});
    if (SoundFacade::_pExists())
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::AUDIO_GROUP_INTERACT);
    _OnPressed.Raise();
    _OnAnyAreaPressed.Raise();
    _onInteracted.Raise();
}

bool Area::CanOpenPanel() const
{
    using enum ConstructionManager::EState;
    // An area without a construction site counts as complete.
    const ConstructionManager::EState construction = _constructionManager ? _constructionManager->_pState() : COMPLETE;
    if (construction == BUILDING || construction == READY)
        return false;
    // A locked area opens its panel whatever it holds; a bought stand does not.
    return !_pIsUnlocked() || HasUpgradePanel();
}

void Area::EndInteraction()
{
    if (CameraController::_pExists())
        CameraController::_pInstance()->ResetCamera();
    CameraController::UnBlockCamera(this);
    InteractionManager::OnEndInteractScreenFlow();

    const Handle<ScreenOverlayArea> panel = ScreenOverlayArea::_pInstance();
    if (panel && panel->_pIsShowing())
        panel->EndFlow();
}

} // namespace Velmor
