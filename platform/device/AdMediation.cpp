/*
 * Runs three ad units through a small state machine: a load makes a unit LOADING, `AdvanceLoads`
 * makes it READY after the scripted time, and a show makes an interstitial or video SHOWING until
 * the card closes. `Script` decides how each step turns out. Outcomes are posted to the frame loop
 * as notices instead of being returned. A finished interstitial is EMPTY until it is loaded again,
 * while a finished video starts its next load at once.
 */
#include "platform/device/AdMediation.h"

#include "platform/base/Clock.h"
#include "platform/base/Enum.h"
#include "platform/device/AdCard.h"
#include "platform/device/Journal.h"
#include "platform/scene/FrameLoop.h"

namespace Platform::AdMediation {
namespace {

enum class EState { UNINITIALISED, EMPTY, LOADING, READY, SHOWING };

struct Unit {
    std::string_view name;
    EState state = EState::UNINITIALISED;
    float secondsLoading = 0;
};

Unit interstitial{InterstitialUnit};
Unit banner{BannerUnit};
Unit video{VideoUnit};
std::string lastAppKey;

void Record(std::string_view call, const Json& arguments = Json::Object())
{
    Journal::Record("ads", call, arguments);
}

void Notify(ENotice notice, std::string error = {})
{
    FrameLoop::Post([notice, error = std::move(error)] { OnNotice.Raise(notice, error); });
}

void ReportImpression(const Unit& unit)
{
    // Built now and not in the posted function, so a later change to `Script` does not alter the
    // revenue reported.
    const Impression impression{"placeholder", std::string(unit.name), "card", Script().revenue};
    FrameLoop::Post([impression] { OnImpression.Raise(impression); });
}

void BeginLoad(Unit& unit)
{
    unit.state = EState::LOADING;
    unit.secondsLoading = 0;
}

/// True once the unit's load has taken its time.
bool AdvanceLoad(Unit& unit)
{
    if (unit.state != EState::LOADING)
        return false;
    unit.secondsLoading += Clock::UnscaledDeltaTime();
    // The state is still LOADING here, so the answer stays true on later calls until the caller
    // changes it. With `loadSeconds` at 0 the first call after `BeginLoad` is enough.
    return unit.secondsLoading >= Script().loadSeconds;
}

/// False when the show goes no further.
bool BeginShow(Unit& unit, ENotice failure)
{
    // Silence is checked first: no notice is sent, not even a failure, and the unit keeps its
    // state.
    if (Script().isSilent)
        return false;
    // A refused unit keeps its state too, so a READY one can be shown later. `IsBusy` also keeps a
    // second request from replacing the one that `AdCard` holds.
    if (unit.state != EState::READY || AdCard::IsBusy() || Script().failsToShow) {
        Notify(failure, "The ad could not be shown");
        return false;
    }
    unit.state = EState::SHOWING;
    return true;
}

void EndInterstitial()
{
    interstitial.state = EState::EMPTY;
    ReportImpression(interstitial);
    if (Script().playerClicks)
        Notify(ENotice::INTERSTITIAL_CLICKED);
    Notify(ENotice::INTERSTITIAL_CLOSED);
}

// `closesBeforeReward` only swaps the order of two notices: rewarded then closed by default,
// closed then rewarded when it is set. A skipped video sends the closing one alone.
void EndVideo(bool wasWatched)
{
    BeginLoad(video);
    ReportImpression(video);
    if (wasWatched && !Script().closesBeforeReward)
        Notify(ENotice::VIDEO_REWARDED);
    Notify(ENotice::VIDEO_CLOSED);
    if (wasWatched && Script().closesBeforeReward)
        Notify(ENotice::VIDEO_REWARDED);
}

} // namespace

Behaviour& Script()
{
    static Behaviour behaviour;
    return behaviour;
}

void SetDebugOutput(bool isOn)
{
    Record("SetDebugOutput", Json::Object({{"on", isOn}}));
}

void SetConsent(bool hasConsent)
{
    Record("SetConsent", Json::Object({{"consent", hasConsent}}));
}

void Initialise(const std::string& appKey, const std::vector<std::string>& units)
{
    Record("Initialise", Json::Object({{"units", Json::Array({units.begin(), units.end()})}}));
    lastAppKey = appKey;
    for (Unit* unit : {&interstitial, &banner, &video}) {
        // A unit is set up once, and only if its name is listed; a repeated call leaves its state
        // alone. With just "reward_video" listed, the video starts LOADING, while
        // `LoadInterstitial` goes on answering "Not initialised".
        if (unit->state == EState::UNINITIALISED && std::ranges::count(units, unit->name) > 0)
            unit->state = unit == &video ? EState::LOADING : EState::EMPTY;
    }
}

const std::string& AppKey()
{
    return lastAppKey;
}

void NoteAppPaused(bool paused)
{
    Record("NoteAppPaused", Json::Object({{"paused", paused}}));
}

bool IsInterstitialReady()
{
    return interstitial.state == EState::READY;
}

// A unit that is LOADING, READY or SHOWING ignores the request, apart from the journal entry.
void LoadInterstitial()
{
    Record("LoadInterstitial");
    if (interstitial.state == EState::UNINITIALISED)
        Notify(ENotice::INTERSTITIAL_LOAD_FAILED, "Not initialised");
    else if (interstitial.state == EState::EMPTY)
        BeginLoad(interstitial);
}

void ShowInterstitial(const std::string& placement)
{
    Record("ShowInterstitial", Json::Object({{"placement", placement}}));
    if (!BeginShow(interstitial, ENotice::INTERSTITIAL_SHOW_FAILED))
        return;
    Notify(ENotice::INTERSTITIAL_OPENED);
    AdCard::Request({.offersReward = false, .onEnd = [] { EndInterstitial(); }});
}

// Unlike an interstitial, a banner in any initialised state starts loading afresh, with its
// elapsed time back at 0.
void LoadBanner(EBannerSize size, EBannerPosition position)
{
    Record("LoadBanner", Json::Object({{"size", EnumName(size)}, {"position", EnumName(position)}}));
    if (banner.state == EState::UNINITIALISED)
        Notify(ENotice::BANNER_LOAD_FAILED, "Not initialised");
    else
        BeginLoad(banner);
}

void DisplayBanner()
{
    Record("DisplayBanner");
}

void HideBanner()
{
    Record("HideBanner");
}

bool IsVideoAvailable()
{
    return video.state == EState::READY;
}

void ShowVideo(const std::string& placement)
{
    Record("ShowVideo", Json::Object({{"placement", placement}}));
    if (!BeginShow(video, ENotice::VIDEO_SHOW_FAILED))
        return;
    Notify(ENotice::VIDEO_OPENED);
    // The loaded video is now spent. `VIDEO_AVAILABLE` can follow only after `EndVideo` has begun
    // the next load.
    Notify(ENotice::VIDEO_UNAVAILABLE);
    // `playerSkips` is copied at the request, whereas `EndVideo` reads `closesBeforeReward` when
    // the card closes.
    AdCard::Request({.offersReward = true, .skipsUnattended = Script().playerSkips, .onEnd = &EndVideo});
}

void AdvanceLoads()
{
    const bool hasFill = Script().hasFill;
    if (AdvanceLoad(interstitial)) {
        interstitial.state = hasFill ? EState::READY : EState::EMPTY;
        hasFill ? Notify(ENotice::INTERSTITIAL_READY) : Notify(ENotice::INTERSTITIAL_LOAD_FAILED, "No fill");
    }
    if (AdvanceLoad(banner)) {
        banner.state = hasFill ? EState::READY : EState::EMPTY;
        hasFill ? Notify(ENotice::BANNER_LOADED) : Notify(ENotice::BANNER_LOAD_FAILED, "No fill");
        if (hasFill && Script().playerClicks)
            Notify(ENotice::BANNER_CLICKED);
    }
    // Without fill a video goes on loading, and says nothing.
    if (AdvanceLoad(video) && hasFill) {
        // The elapsed time is kept while there is no fill, so a video that has waited long enough
        // becomes READY on the first pass after `hasFill` turns true.
        video.state = EState::READY;
        Notify(ENotice::VIDEO_AVAILABLE);
    }
}

} // namespace Platform::AdMediation
