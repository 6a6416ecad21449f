/*
 * Spreads the creation of screens over frames. startInitialising arms the counters through
 * LoadScreens, and each Tick then handles one entry of the list. The Tick after the last entry
 * closes the registration job, reports FINISHED and shows a screen. Three entries thus take four
 * Ticks.
 */
#include "engine/boot/ScreenLoader.h"

#include "engine/ui/screens/ScreenFacade.h"

namespace BrellowEngine {

void ScreenLoaderInfo::Describe(Type<ScreenLoaderInfo>& type)
{
    type.Field("screenBase", &ScreenLoaderInfo::screenBase);
    type.Field("immediatelyShowOnLoad", &ScreenLoaderInfo::immediatelyShowOnLoad);
}

void ScreenLoader::Describe(Type<ScreenLoader>& type)
{
    type.Base<InitialisationObject>();
    type.Field("screensToLoad", &ScreenLoader::screensToLoad);
    type.Field("dontDestroyOnLoad", &ScreenLoader::dontDestroyOnLoad);
}

void ScreenLoader::Created()
{
    if (dontDestroyOnLoad)
        Owner().KeepAcrossScenes();
    InitialisationObject::Created();
}

void ScreenLoader::startInitialising()
{
    _currentState = InitialisationState::INITIALISING;
    LoadScreens();
}

void ScreenLoader::LoadScreens()
{
    _currentScreenLoad = 0;
    // The count is fixed here, so the list must not shrink while loading runs, or at() would
    // throw.
    _numScreensToLoad = screensToLoad.size();
    _isLoading = true;
}

void ScreenLoader::Tick()
{
    if (!_isLoading)
        return;

    // The screens hear of each other only once all of them are there.
    ScreenFacade& facade = *Facades<ScreenFacade>::Instance();
    // Holds in the first Tick only, as the index moves on below; an empty list opens and closes
    // the job in one Tick.
    if (_currentScreenLoad == 0)
        facade.BeginScreenRegistrationJob();

    if (_currentScreenLoad < _numScreensToLoad) {
        // An entry without a template still uses up its frame.
        if (const Handle<ScreenBase> screen = screensToLoad.at(_currentScreenLoad++).screenBase)
            facade.LoadScreenPrefab(screen);
        return;
    }

    _isLoading = false;
    _currentState = InitialisationState::FINISHED;
    facade.EndScreenRegistrationJob();
    ShowFirstScreen(facade);
}

void ScreenLoader::ShowFirstScreen(ScreenFacade& facade) const
{
    for (const auto& [screenBase, immediatelyShowOnLoad] : screensToLoad) {
        if (!screenBase || !immediatelyShowOnLoad)
            continue;
        // The list holds templates, so the screen made from one is found by its name. If none is
        // found, the next flagged entry gets its turn.
        if (const Handle<ScreenBase> screen = facade.FindScreen(screenBase->Name())) {
            facade.ShowScreen(screen, false, true);
            return;
        }
    }
}

void ScreenDownloader::Describe(Type<ScreenDownloader>& type)
{
    type.Field("_loader", &ScreenDownloader::_loader);
}

} // namespace BrellowEngine
