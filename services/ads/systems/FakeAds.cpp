/*
 * Plays out the life of an ad without a network. Prepare() takes a kind of ad to READY after a
 * wait; a show call takes it on to SHOWING, and closing or hiding it back to READY. Interstitials
 * and reward videos share one full-screen button with its text, timer and callbacks. Tick() runs
 * the timer, while DrawGui() draws and reports opening, closing and banner clicks.
 */
#include "services/ads/systems/FakeAds.h"

#include "engine/ui/input/UIInputBlocker.h"
#include "platform/base/Text.h"
#include "platform/render/Screen.h"
#include "platform/ui/Gui.h"

namespace BrellowEngine {
namespace {

constexpr float MIN_SHOW_SECONDS = 2;
constexpr float BANNER_HEIGHT = 64;

} // namespace

void FakeAds::Describe(Type<FakeAds>& type)
{
    type.Field("_adPrepareTime", &FakeAds::_adPrepareTime);
}

void FakeAds::Created()
{
    // A second one removes its own owner and returns before the assignment, so the first stays in
    // service.
    if (_instance) {
        Log::Error("{}Instance already exists", LOG_TAG);
        Destroy(&Owner());
        return;
    }
    _instance = this;
}

Routine FakeAds::Prepare(EAdState FakeAds::* state, Callback<> onReady)
{
    this->*state = EAdState::PREPARING;
    co_await Seconds(_adPrepareTime);
    // Set before the callback, so that a handler may show the ad at once.
    this->*state = EAdState::READY;
    onReady();
}

bool FakeAds::CheckLoaded(EAdState state, std::string_view operation)
{
    // An ad that is requested or showing passes too; the callers then test for READY and drop the
    // repeat without an error.
    const bool isLoaded = state != EAdState::NOT_READY && state != EAdState::PREPARING;
    if (!isLoaded)
        Log::Error("{}{} failed; not ready", LOG_TAG, operation);
    return isLoaded;
}

void FakeAds::ShowInterstitial(Callback<> onShown, Callback<>, Callback<> onContinue)
{
    if (CheckLoaded(_interstitialState, "ShowInterstitial"))
        ShowFullScreenAd(_interstitialState, "interstitial", onShown, onContinue);
}

void FakeAds::ShowRewardVideo(Callback<> onShown, Callback<>, Callback<> onContinue, Callback<> onComplete)
{
    if (!CheckLoaded(_rewardVideoState, "ShowRewardVideo"))
        return;
    // An ad cannot be closed before its timer ends, so each close also earns the completion.
    ShowFullScreenAd(_rewardVideoState, "rewardVideo", onShown, [onContinue, onComplete] {
        onContinue();
        onComplete();
    });
}

void FakeAds::ShowBanner(Callback<> onShown, Callback<> onClick)
{
    if (!CheckLoaded(_bannerState, "ShowBanner"))
        return;
    // Replaced even while the banner is showing, when `onShown` is not called again.
    _onBannerClick = std::move(onClick);
    if (_pBannerReady()) {
        _bannerState = EAdState::SHOWING;
        onShown();
    }
}

void FakeAds::ShowFullScreenAd(EAdState& state, std::string text, Callback<> onShown, Callback<> onClosed)
{
    if (state != EAdState::READY)
        return;
    state = EAdState::SHOW_REQUESTED;
    // Builds a step that changes the state, blocks input for SHOWING or frees it for READY, and
    // calls `then` last, so that handlers meet the new state. `state` is a member of this object,
    // so the reference lasts.
    const auto enter = [this, &state](EAdState next, Callback<> then) {
        return [this, &state, next, then] {
            state = next;
            UIInputBlocker::RequestInputBlocked(next == EAdState::SHOWING, this);
            then();
        };
    };
    BeginFullScreenAdGUI(std::move(text), enter(EAdState::SHOWING, onShown), enter(EAdState::READY, onClosed));
}

void FakeAds::BeginFullScreenAdGUI(std::string text, Callback<> onOpened, Callback<> onClosed)
{
    if (std::exchange(_isShowingFullScreenAdGUI, true))
        return Log::Error("{}BeginFullScreenAdGUI: Already showing full screen ad", LOG_TAG);
    _fullScreenAdGUIText = std::move(text);
    _fullScreenAdGUITimer = MIN_SHOW_SECONDS;
    _onFullScreenAdGUIOpened = std::move(onOpened);
    _onFullScreenAdGUIClosed = std::move(onClosed);
}

void FakeAds::Tick()
{
    if (_isShowingFullScreenAdGUI)
        _fullScreenAdGUITimer -= Clock::UnscaledDeltaTime();
}

void FakeAds::DrawGui()
{
    const Vec2 screen = Screen::Size();
    if (_isShowingFullScreenAdGUI)
        DrawFullScreenAd();
    else if (_pBannerShowing() && Gui::Button({0, screen.y - BANNER_HEIGHT, screen.x, BANNER_HEIGHT}, "BANNER AD"))
        _onBannerClick();
}

void FakeAds::DrawFullScreenAd()
{
    // Taken out of its member, so opening is reported at the first draw only.
    _onFullScreenAdGUIOpened.Take()();

    const bool canClose = _fullScreenAdGUITimer <= 0;
    const std::string countdown = canClose ? "" : ": " + Text::From(_fullScreenAdGUITimer + 0.999f, "F0");
    const Vec2 screen = Screen::Size();
    const GuiStyle style{.fontSize = 30, .align = Align::Center};
    if (Gui::Button({0, 0, screen.x, screen.y}, _fullScreenAdGUIText + countdown, style) && canClose) {
        // Cleared before the callback, since BeginFullScreenAdGUI() refuses while it is set and a
        // handler may show the next ad.
        _isShowingFullScreenAdGUI = false;
        _onFullScreenAdGUIClosed.Take()();
    }
}

} // namespace BrellowEngine
