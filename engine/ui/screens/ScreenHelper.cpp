/*
 * A static front to the ScreenFacade singleton, which is looked up again on each call that needs
 * it. Showing goes to the main flow or, for an overlay, to a flow of its own; closing goes through
 * the screen's own EndFlow.
 */
#include "engine/ui/screens/ScreenHelper.h"

#include "engine/ui/screens/ScreenFacade.h"

namespace BrellowEngine {

void ScreenHelper::ShowScreen(Handle<ScreenBase> screen, bool isOverlay, Callback<> onShowComplete,
                              Callback<> onFlowEnd)
{
    // This leaves before the event too, so asking again for a showing screen raises nothing.
    if (!screen || screen->_pIsShowing())
        return;
    const Handle<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    // Checked ahead of both paths, so an unregistered screen fails here with its name in the
    // message.
    if (!facade->IsRegistered(screen))
        throw std::logic_error(fmt::format("ScreenHelper::ShowScreen: '{}' was never registered, so it cannot show: "
                                           "load its template with the ScreenLoader of content/scenes/Boot.yaml, "
                                           "or place it under the screen facade",
                                           screen->Name()));
    if (isOverlay)
        facade->ShowPopupOverlay(screen, std::move(onShowComplete), std::move(onFlowEnd));
    else
        facade->ShowScreen(screen, false, true);
    OnShowAnyScreen.Raise();
}

void ScreenHelper::EndScreenFlow(Handle<ScreenBase> screen)
{
    if (IsScreenShowing(screen))
        screen->EndFlow();
}

void ScreenHelper::CloseAllScreens()
{
    const Handle<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    if (!facade)
        return;
    // Collected first, because ending a flow can change which screens are active while the facade
    // is still walking them.
    std::vector<Handle<ScreenBase>> screens;
    facade->ForEachActiveScreen([&](Handle<ScreenBase> screen) { screens.push_back(screen); });
    for (const Handle<ScreenBase>& screen : screens)
        screen->EndFlow();
}

bool ScreenHelper::IsScreenOnTop(Handle<ScreenBase> screen)
{
    const Handle<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    return facade && facade->IsScreenOnTop(screen);
}

Handle<Camera> ScreenHelper::_pUiCamera()
{
    const Handle<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    return facade ? facade->_pMainUICamera() : nullptr;
}

} // namespace BrellowEngine
