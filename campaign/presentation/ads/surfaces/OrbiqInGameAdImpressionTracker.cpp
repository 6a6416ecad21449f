/*
 * Measures how long a creative is in view and reports loads and screen times to the connection and
 * to listeners. While the tracker runs, drawing cameras are collected during the frame, and a
 * routine judges them at its end, starting or ending the screen time accordingly. `Configure`
 * supplies what is measured and reports loads, and `UpdateActiveAdAsset` follows the rotation. A
 * running screen time is described by the current configuration, so it has to end before that
 * configuration changes. A static count of running trackers decides when pending events go to
 * disk.
 */
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdImpressionTracker.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/client/objects/GameObjectUtils.h"
#include "platform/base/Clock.h"

namespace VantrixOrbiqSDK {
namespace {

using Tracker = OrbiqInGameAdImpressionTracker;
using LogFlags = OrbiqInGameAdImpressionTrackerLogFlags;

// Gives null both for a missing asset and for one of another type, so callers need a single check.
const OrbiqInGameAdAssetDataInternal* AsInternal(const AdAssetPtr& asset)
{
    return dynamic_cast<const OrbiqInGameAdAssetDataInternal*>(asset.get());
}

/// As the log shows it: the server names it.
std::string ImageUrlOf(const AdAssetPtr& asset)
{
    const auto* internal = AsInternal(asset);
    return internal ? Log::Outside(internal->GetImageURL().value_or("")) : "";
}

void LogIf(LogFlags flag, std::string_view color, const std::string& text)
{
    LogUtils::ConditionalLog(Tracker::GlobalLogFlags, flag, color, "OrbiqInGameAdImpressionTracker", text);
}

} // namespace

void Tracker::Describe(Type<Tracker>& type)
{
    type.Field("_onTriggerLoadImpression", &Tracker::_onTriggerLoadImpression);
    type.Field("_onStartScreenTimeImpression", &Tracker::_onStartScreenTimeImpression);
    type.Field("_onEndScreenTimeImpression", &Tracker::_onEndScreenTimeImpression);
}

void Tracker::Created()
{
    // Without a mesh renderer there is no drawing event to listen to, so `OnWillDraw` is not
    // called.
    if (const auto renderer = GetComponent<MeshRenderer>())
        renderer->OnWillDraw().Add(this, &Tracker::OnWillDraw);
}

void Tracker::Destroyed()
{
    // Stopping comes first, because it may still report a running screen time.
    StopScreenTimeImpressionHandling(false);
    ClearDebugImpressionData();
}

// Pausing asks for pending events to be written, while losing focus does not. On return, a
// disabled or inactive tracker stays stopped.
void Tracker::AppPaused(bool paused)
{
    if (paused)
        StopScreenTimeImpressionHandling(true);
    else if (IsActiveAndEnabled())
        StartScreenTimeImpressionHandling();
}

void Tracker::AppFocused(bool focused)
{
    if (!focused)
        StopScreenTimeImpressionHandling(false);
    else if (IsActiveAndEnabled())
        StartScreenTimeImpressionHandling();
}

// What is measured

void Tracker::Configure(Handle<OrbiqInGameAd> ad, AdTexturesPtr adTextures, int surfaceIndex, AdAssetPtr activeAdAsset,
                        bool transitionsEnabled)
{
    RequireArgument(ad, "ad");
    // The old screen time is reported while the old asset, surface and path are still set.
    EndScreenTimeImpression();
    if (!adTextures || !activeAdAsset || !adTextures->TextureInfo->textureId())
        return ClearConfiguration();

    std::string objectPath = GameObjectUtils::GetGameObjectPath(&Owner(), "/");
    // This must be worked out before the fields below are overwritten. A new place in the
    // hierarchy changes the path and counts as a new load. So does a call made while there is no
    // active asset, as during a transition.
    const bool hasSameAds = _adTextures &&
                            _adTextures->TextureInfo->textureId() == adTextures->TextureInfo->textureId() &&
                            _surfaceIndex == surfaceIndex && _objectPath == objectPath && _activeAdAsset &&
                            activeAdAsset->Matches(_activeAdAsset.get());
    _ad = ad;
    _adTextures = std::move(adTextures);
    _surfaceIndex = surfaceIndex;
    _objectPath = std::move(objectPath);
    _activeAdAsset = std::move(activeAdAsset);

    if (hasSameAds)
        Log::Info("Re-configured with same ads. Load impressions will not be triggered.");
    else
        TriggerLoadImpressions(transitionsEnabled);
    StartScreenTimeImpressionHandling();
}

void Tracker::Release()
{
    StopScreenTimeImpressionHandling(false);
    ClearConfiguration();
}

// Callers end the running screen time first, since reporting it reads these fields.
void Tracker::ClearConfiguration()
{
    _ad = nullptr;
    _adTextures = nullptr;
    _surfaceIndex = 0;
    _objectPath.clear();
    _activeAdAsset = nullptr;
}

void Tracker::UpdateActiveAdAsset(AdAssetPtr activeAdAsset)
{
    // The ending impression must name the outgoing asset, so it is closed before the assignment. A
    // null argument is passed to `Matches` as well, and an equal asset lets the time run on.
    if (_activeAdAsset && !_activeAdAsset->Matches(activeAdAsset.get()))
        EndScreenTimeImpression();
    _activeAdAsset = std::move(activeAdAsset);
}

// Each frame

void Tracker::StartScreenTimeImpressionHandling()
{
    StartOnEndOfFramesRoutine();
}

void Tracker::StopScreenTimeImpressionHandling(bool lastWritesEventsToDisk)
{
    EndScreenTimeImpression();
    StopOnEndOfFramesRoutine(lastWritesEventsToDisk);
    _renderingCamerasBuiltin.clear();
}

void Tracker::StartOnEndOfFramesRoutine()
{
    // Enabling, resuming, regaining focus and `Configure` can each ask for a start. The check
    // keeps one routine per tracker, so that the count rises once for each.
    if (_onEndOfFramesRoutine || !Owner().IsActiveInHierarchy())
        return;
    _onEndOfFramesRoutine = StartRoutine(OnEndOfFrames());
    ++ActiveTrackerCount;
}

// With two trackers running, a pause stops the first and leaves the count at 1, so nothing is
// written. The second brings it to 0 and triggers the write.
void Tracker::StopOnEndOfFramesRoutine(bool lastWritesEventsToDisk)
{
    if (_onEndOfFramesRoutine) {
        // The member is emptied before the routine stops, so a second stop finds nothing and does
        // not lower the count again.
        std::exchange(_onEndOfFramesRoutine, nullptr).Stop();
        --ActiveTrackerCount;
    }
    // A pause usually finds the routines stopped already, by the loss of focus that precedes it.
    if (const auto connection = OrbiqConnectInternal::baseInstance;
        connection && lastWritesEventsToDisk && ActiveTrackerCount == 0)
        connection->WritePendingInGameAdImpressionEventsToDisk();
}

void Tracker::OnWillDraw(Camera& camera)
{
    // The routine is what empties this list every frame, so cameras are not collected while it is
    // stopped.
    if (_onEndOfFramesRoutine)
        _renderingCamerasBuiltin.emplace_back(&camera);
}

Routine Tracker::OnEndOfFrames()
{
    while (true) {
        // By the end of the frame the cameras have drawn, so the list is ready to be judged.
        co_await EndOfFrame();
        ClearDebugImpressionData();
        HandleImpressionsForFrame();
    }
}

void Tracker::HandleImpressionsForFrame()
{
    // A view of 70 seconds is reported as two pieces of about 30 seconds and a remainder. The
    // frame that reaches the limit only ends the piece, and a later frame starts the next if the
    // ad is still in view.
    if (IsScreenTimeImpressionActive() &&
        static_cast<double>(ScreenTimeMilliseconds()) / 1000 >= ScreenTimeCutoffSeconds)
        return EndScreenTimeImpression();

    if (_adTextures && _activeAdAsset) {
        // The test runs on every configured frame. A view that lasts changes nothing, and only a
        // change between seen and unseen starts or ends a screen time.
        if (!ValidateScreenTimeImpressionBuiltin())
            EndScreenTimeImpression();
        else if (!IsScreenTimeImpressionActive())
            StartScreenTimeImpression();
    }
    _renderingCamerasBuiltin.clear();
}

// Reporting

Tracker::ImpressionDependencies Tracker::GetImpressionDependencies()
{
    const ImpressionDependencies dependencies{OrbiqInGameAds::ImpressionUserId(), OrbiqConnectInternal::baseInstance};
    if (IsNullOrEmpty(dependencies.UserId))
        Log::Warning("Impression user ID not set. Have you set the user ID using OrbiqInGameAds.SetImpressionUserId?");
    if (!dependencies.Connect)
        Log::Warning("OrbiqConnectInternal instance was not found.");
    return dependencies;
}

// `_adTextures` is used without a check, so it must be set when this is called. A surface that
// cannot be found gives an empty id.
ImpressionSource Tracker::GetImpressionSource(const OrbiqInGameAdAssetDataInternal& asset) const
{
    const AdSurfacePtr surface = _adTextures->GetSurface(_surfaceIndex);
    return {
        .SessionId = asset.sessionId(),
        .TextureId = _adTextures->TextureInfo->textureId().value_or(""),
        .SurfaceId = surface ? surface->surfaceId().value_or("") : "",
        .ObjectPath = _objectPath,
        .CampaignId = asset.campaignId().value_or(""),
        .AssetImageUrl = asset.GetImageURL().value_or(""),
        .ImpressionUrls = asset.GetImpressionURLs(),
    };
}

void Tracker::TriggerLoadImpressions(bool triggerForAllAssetsInSurface)
{
    const ImpressionDependencies dependencies = GetImpressionDependencies();
    // Without a user id or a connection, listeners are not told of the load either.
    if (!dependencies.AreValid())
        return;

    // A listener may release the ad.
    const int count = triggerForAllAssetsInSurface ? static_cast<int>(_adTextures->TexturesWithAssets.size()) : 1;
    for (int i = 0; i < count && _adTextures; ++i) {
        const AdAssetPtr asset = _adTextures->GetShownAsset(_surfaceIndex, i);
        const auto* internal = AsInternal(asset);
        if (!internal)
            continue;
        // Test assets are not sent to the connection, but they are logged and passed to listeners
        // like the others.
        if (!internal->IsTestAsset())
            dependencies.Connect->PushInGameAdLoadImpression(dependencies.UserId, GetImpressionSource(*internal));
        LogIf(LogFlags::TriggerLoadImpression, "#66FF66",
              "Load impression triggered: " + Name() + " (" + ImageUrlOf(asset) + ")");
        _onTriggerLoadImpression.Raise({asset});
    }
}

int64_t Tracker::ScreenTimeMilliseconds() const
{
    return IsScreenTimeImpressionActive() ? Math::ToLong((Clock::RealTime() - _screenTimeStartSeconds) * 1000) : 0;
}

void Tracker::StartScreenTimeImpression()
{
    _screenTimeImpressionStartTime = Clock::UtcNow();
    _screenTimeStartSeconds = Clock::RealTime();
    LogIf(LogFlags::StartScreenTimeImpression, "#99FF99",
          "Screen time impression started: " + Name() + " (" + ImageUrlOf(_activeAdAsset) + ")");
    _onStartScreenTimeImpression.Raise({_activeAdAsset});
}

void Tracker::EndScreenTimeImpression()
{
    if (!IsScreenTimeImpressionActive())
        return;
    // The duration is read before the reset, since `ScreenTimeMilliseconds` gives 0 once no screen
    // time is active.
    const int64_t milliseconds = ScreenTimeMilliseconds();
    const int64_t start = DateTimeUtils::ParseUtcUnixTimeMilliseconds(*_screenTimeImpressionStartTime);
    // The reset also comes before the listeners run. One that releases the ad leads back into this
    // method, which then finds nothing to end.
    _screenTimeImpressionStartTime.reset();

    const ImpressionDependencies dependencies = GetImpressionDependencies();
    const auto* asset = AsInternal(_activeAdAsset);
    // The end is the start plus the measured duration: a start of 5000 and 1200 ms give 5000 to
    // 6200. A change of the system clock during the view therefore does not distort the length.
    if (dependencies.AreValid() && asset && !asset->IsTestAsset())
        dependencies.Connect->PushInGameAdScreenTimeImpression(dependencies.UserId, GetImpressionSource(*asset),
                                                               {start, start + milliseconds});

    const std::string url = ImageUrlOf(_activeAdAsset);
    LogIf(
        LogFlags::EndScreenTimeImpression, "#CCFFCC",
        fmt::format("Screen time impression ended: {} ({}{}ms)", Name(), url.empty() ? "" : url + ", ", milliseconds));
    // Unlike load impressions, this reaches listeners even when the user id or the connection is
    // missing.
    _onEndScreenTimeImpression.Raise({_activeAdAsset});
}

} // namespace VantrixOrbiqSDK
