/*
 * Turns a press on a locked area into a forced start of one lesson, and removes itself once that
 * lesson is complete.
 */
#include "game/tutorial/FtueStartWhenPressed.h"

#include "game/park/areas/Area.h"
#include "game/tutorial/FtueController.h"

namespace Velmor {

void FtueStartWhenPressed::Describe(Type<FtueStartWhenPressed>& type)
{
    type.Field("_moduleType", &FtueStartWhenPressed::_moduleType);
}

void FtueStartWhenPressed::Created()
{
    // Until the lessons exist every type counts as complete, so checking sooner would destroy this
    // component.
    if (FtueController::_pHasCreatedModules())
        Initialise();
    else
        FtueController::_OnInitialised.Add(this, &FtueStartWhenPressed::Initialise);
}

void FtueStartWhenPressed::Initialise()
{
    FtueController::_OnInitialised.RemoveAll(this);
    if (FtueController::IsModuleComplete(_moduleType))
        return Platform::Destroy(this);
    _area = GetComponent<Area>();
    if (_area)
        _area->_OnPressed.Add(this, &FtueStartWhenPressed::OnPressed);
}

void FtueStartWhenPressed::OnPressed()
{
    if (_area->_pIsUnlocked() || FtueController::_pIsFtueActive())
        return;
    // The lesson may have been completed since Initialise; the press then goes through untouched.
    if (FtueController::IsModuleComplete(_moduleType))
        return Platform::Destroy(this);
    _area->EndInteraction();
    FtueController::ForceStartModule(_moduleType);
}

} // namespace Velmor
