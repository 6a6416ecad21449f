#pragma once

#include "platform/base/Event.h"

#include <optional>
#include <string>
#include <vector>

/// The service that picks and plays ads. This one reaches no network: its videos and interstitials are the
/// placeholder card, and its banner exists only in the journal, under "ads". Notices arrive at the start of a later
/// frame. Videos load by themselves; interstitials on request.
namespace Platform::AdMediation {

inline constexpr std::string_view InterstitialUnit = "interstitial";
inline constexpr std::string_view BannerUnit = "banner";
inline constexpr std::string_view VideoUnit = "reward_video";

enum class EBannerSize { STANDARD, LARGE, RECTANGLE, FITTED };
enum class EBannerPosition { TOP, BOTTOM };

enum class ENotice {
    INTERSTITIAL_READY,
    INTERSTITIAL_LOAD_FAILED,
    INTERSTITIAL_SHOW_FAILED,
    INTERSTITIAL_OPENED,
    INTERSTITIAL_CLICKED,
    INTERSTITIAL_CLOSED,
    BANNER_LOADED,
    BANNER_LOAD_FAILED,
    BANNER_CLICKED,
    VIDEO_AVAILABLE,
    VIDEO_UNAVAILABLE,
    VIDEO_SHOW_FAILED,
    VIDEO_OPENED,
    VIDEO_REWARDED,
    VIDEO_CLOSED,
};

struct Impression {
    std::string network;
    std::string unit;
    std::string instanceName;
    /// In US dollars.
    std::optional<double> revenue;
};

/// How the service behaves; a test may change it at any time.
struct Behaviour {
    float loadSeconds = 0;
    bool hasFill = true;
    bool failsToShow = false;
    /// A show is never answered.
    bool isSilent = false;
    bool playerClicks = false;
    /// On a virtual clock, where no player is there to decide.
    bool playerSkips = false;
    bool closesBeforeReward = false;
    std::optional<double> revenue = 0.0;
};
Behaviour& Script();

/// A failure comes with its description.
inline Event<ENotice, const std::string&> OnNotice;
inline Event<const std::optional<Impression>&> OnImpression;

void SetDebugOutput(bool isOn);
void SetConsent(bool hasConsent);
void Initialise(const std::string& appKey, const std::vector<std::string>& units);
/// The key of the last `Initialise`, which the journal leaves out.
const std::string& AppKey();
void NoteAppPaused(bool paused);

bool IsInterstitialReady();
void LoadInterstitial();
void ShowInterstitial(const std::string& placement);

/// A banner shows as soon as it has loaded.
void LoadBanner(EBannerSize size, EBannerPosition position);
void DisplayBanner();
void HideBanner();

bool IsVideoAvailable();
void ShowVideo(const std::string& placement);

/// The frame's work.
void AdvanceLoads();

} // namespace Platform::AdMediation
