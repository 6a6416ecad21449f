#include "app/MainLoop.h"

#include "app/Launch.h"
#include "app/Notices.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/screens/ScreenLoading.h"
#include "game/Prelude.h"
#include "game/park/hub/GameController.h"
#include "game/ui/day/ScreenOverlaySceneFader.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/toolkit/ScreenLoadingParkTransition.h"
#include "platform/audio/Sound.h"
#include "platform/content/PackCheck.h"
#include "platform/content/Resources.h"
#include "platform/device/AdCard.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scenes.h"

#include <csignal>

namespace Velmor {
namespace {

/// Runs frames while the player is looking, and sleeps while they are not.
class MainLoop {
public:
    void Run()
    {
        while (!Application::IsQuitRequested()) {
            if (AdCard::IsOpen())
                PlayAdFrame();
            else if (Application::IsPaused())
                Sleep();
            else
                PlayFrame();
        }
    }

private:
    /// How soon a sleeping game notices a signal.
    static constexpr float SLEEP_SECONDS = 0.5f;

    void PlayFrame()
    {
        const double now = Clock::RealTime();
        FrameLoop::Step(now - std::exchange(_lastFrameTime, now));
        // Start-up and park loads advance a step a frame: under a loading screen a frame comes as soon as the last
        // is done, which also keeps the bar moving smoothly.
        Window::Present(IsLoading() ? EFramePacing::AS_SOON_AS_DONE : EFramePacing::TARGET_FRAME_RATE);
        ReportStart();
        Heed(Window::PumpEvents());
    }

    /// Whether a loading screen, the one of start-up or the one between parks, covers the frame just drawn.
    static bool IsLoading()
    {
        return ScreenHelper::IsScreenShowing(ScreenLoading::_pInstance()) ||
               ScreenHelper::IsScreenShowing(ScreenLoadingParkTransition::_pInstance());
    }

    /// Whether the frame just drawn showed a park: its scene is there, and neither a loading screen nor the fader
    /// between days covers it.
    static bool ShowsPark()
    {
        const std::string park = GameController::GetParkSceneName(GameController::_pCurrentPark());
        return !park.empty() && Scenes::CurrentName() == park && !IsLoading() &&
               !ScreenHelper::IsScreenShowing(ScreenOverlaySceneFader::_pInstance());
    }

    /// scripts/measure-start looks for these two lines.
    void ReportStart()
    {
        if (!_hasShownPark && ShowsPark()) {
            _hasShownPark = true;
            Log::Info("[MainLoop] The park's first frame, {:.2f} s after launch", Clock::RealTime());
        }
        if (!_hasShownHud && ScreenHelper::IsScreenShowing(ScreenHud::_pInstance())) {
            _hasShownHud = true;
            Log::Info("[MainLoop] The HUD's first frame, {:.2f} s after launch", Clock::RealTime());
        }
    }

    void PlayAdFrame()
    {
        const double now = Clock::RealTime();
        AdCard::Step(now - std::exchange(_lastFrameTime, now));
        Window::Present();
        Note(Window::PumpEvents());
    }

    void Sleep() { Heed(Window::WaitEvents(SLEEP_SECONDS)); }

    void Note(const std::vector<EWindowNotice>& notices)
    {
        _hasNews = _hasNews || !notices.empty();
        for (const EWindowNotice notice : notices) {
            switch (notice) {
            case EWindowNotice::FOCUS_GAINED: _hasLostFocus = false; break;
            case EWindowNotice::FOCUS_LOST: _hasLostFocus = true; break;
            case EWindowNotice::MINIMISED: _isMinimised = true; break;
            case EWindowNotice::RESTORED: _isMinimised = false; break;
            case EWindowNotice::CLOSE_REQUESTED: Application::RequestQuit(); break;
            case EWindowNotice::EXPOSED:
            case EWindowNotice::RESIZED: break;
            }
        }
    }

    /// What happens to the window during an ad counts only once the game has had a frame to take the ad's result.
    void Heed(const std::vector<EWindowNotice>& notices)
    {
        Note(notices);
        if (AdCard::IsOpen() || !std::exchange(_hasNews, false))
            return;

        const bool isAway = _hasLostFocus || _isMinimised;
        Notices::ShowPaused(isAway);
        if (!isAway)
            return Application::Resume();
        Application::Suspend();
        FrameLoop::Repaint();
        Window::Present();
    }

    double _lastFrameTime = Clock::RealTime();
    /// A window that never had the focus has not lost it, and runs.
    bool _hasLostFocus = false;
    bool _isMinimised = false;
    bool _hasNews = false;
    bool _hasShownPark = false;
    bool _hasShownHud = false;
};

void OpenWindow(const Options& options)
{
    Window::Open({.title = "Velmor", .width = options.width, .height = options.height});
    if (const Handle<Texture> icon = Resources::Load<Texture>("WindowIcon"))
        Window::SetIcon(*icon);
    FrameLoop::AddSystem(EFramePhase::DRAW, &Renderer::DrawFrame);
}

} // namespace

int RunInWindow(int argc, char** argv)
{
    return Launch::Reporting("velmor", [&] {
        const std::optional<Options> options = ParseOptions(argc, argv, "Velmor: build and run a marine park.");
        if (!options)
            return EXIT_SUCCESS;
        Launch::Configure(*options);
        CheckContentPack();
        OpenWindow(*options);
        Sound::OpenDevice();
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            std::signal(signal, [](int) { Application::RequestQuit(); });

        Launch::Boot();
        MainLoop().Run();
        Application::Quit();
        return EXIT_SUCCESS;
    });
}

} // namespace Velmor
