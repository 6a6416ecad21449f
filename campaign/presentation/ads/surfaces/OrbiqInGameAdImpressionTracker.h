#pragma once

#include "campaign/client/api/ImpressionThresholds.h"
#include "campaign/client/impressions/OrbiqInGameAdImpressionEvent.h"
#include "campaign/client/objects/OrbiqArrayPool.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAd.h"
#include "platform/scene/Listeners.h"

namespace VantrixOrbiqSDK {

class OrbiqConnectInternal;

enum class OrbiqInGameAdImpressionTrackerLogFlags {
    None = 0,
    TriggerLoadImpression = 1,
    StartScreenTimeImpression = 2,
    EndScreenTimeImpression = 4,
    Everything = 7
};

/// What a tracker's listeners are told about.
struct OrbiqInGameAdImpression {
    AdAssetPtr Asset;
};
using OrbiqInGameAdImpressionNotifier = Listeners<const OrbiqInGameAdImpression&>;

/// Reports when the ad on its object has loaded its creatives, and for how long one of them was well in view of an
/// impression camera. Depth and whatever stands in front are ignored. Side flags are those of `MeshUtils`.
class OrbiqInGameAdImpressionTracker : public Component {
public:
    /// A side's share of the screen, and the angle at which it is seen.
    struct AreaAndAngle {
        double Area = 0;
        float Angle = 0;
    };

    /// How one camera saw the ad in the last frame.
    struct DebugImpressionData {
        Rect CameraPixelRect;
        Mat4 CameraProjectionMatrix;
        Mat4 WorldToCameraMatrix;
        Bounds AdLocalBounds;
        Mat4 AdLocalToWorldMatrix;
        int ApproximateCubeSideFlags = 0;
        /// The sides that passed every test.
        int ImpressionSideFlags = 0;
        OrbiqArrayPool<AreaAndAngle>::Array ScreenAreasAndAngles;
        float Distance = 0;
    };

    /// A longer view is reported in pieces.
    static constexpr double ScreenTimeCutoffSeconds = 30;

    static void Describe(Type<OrbiqInGameAdImpressionTracker>& type);

    /// Reports the load of the surface's creatives, unless they are those that it had.
    void Configure(Handle<OrbiqInGameAd> ad, AdTexturesPtr adTextures, int surfaceIndex, AdAssetPtr activeAdAsset,
                   bool transitionsEnabled);
    void Release();
    /// None while no creative is on show.
    void UpdateActiveAdAsset(AdAssetPtr activeAdAsset);
    void StartScreenTimeImpressionHandling();
    /// The pending impressions are written, if that is asked for, once no tracker is left running.
    void StopScreenTimeImpressionHandling(bool lastWritesEventsToDisk);

    bool IsScreenTimeImpressionActive() const { return _screenTimeImpressionStartTime.has_value(); }
    const std::optional<DateTime>& ScreenTimeImpressionStartTime() const { return _screenTimeImpressionStartTime; }
    /// Real time since the running screen time started.
    int64_t ScreenTimeMilliseconds() const;
    const AdAssetPtr& ActiveAdAsset() const { return _activeAdAsset; }
    OrbiqInGameAdImpressionNotifier& OnTriggerLoadImpression() { return _onTriggerLoadImpression; }
    OrbiqInGameAdImpressionNotifier& OnStartScreenTimeImpression() { return _onStartScreenTimeImpression; }
    OrbiqInGameAdImpressionNotifier& OnEndScreenTimeImpression() { return _onEndScreenTimeImpression; }
    const std::vector<DebugImpressionData>& GetDebugImpressionData() const { return _debugImpressionData; }

    /// The server's ad reply replaces them.
    inline static ImpressionThresholds Thresholds;
    inline static auto GlobalLogFlags = OrbiqInGameAdImpressionTrackerLogFlags::None;
    /// Keeps a record for each camera, and draws the sides that pass.
    inline static bool GlobalDebugVisualizeImpressions = false;
    inline static Color DebugSolidSidesColor{0, 1, 0, 0.5f};
    inline static Color DebugWireframeSidesColor = Color::White;

private:
    struct ImpressionDependencies {
        bool AreValid() const { return !IsNullOrEmpty(UserId) && Connect; }

        OptionalText UserId;
        Handle<OrbiqConnectInternal> Connect;
    };

    void Created() override;
    void Enabled() override { StartScreenTimeImpressionHandling(); }
    void Disabled() override { StopScreenTimeImpressionHandling(false); }
    void LateTick() override { DebugRenderImpressionVisualization(); }
    void Destroyed() override;
    void AppPaused(bool paused) override;
    void AppFocused(bool focused) override;
    void AppQuitting() override { StopScreenTimeImpressionHandling(true); }

    void OnWillDraw(Camera& camera);
    void ClearConfiguration();
    void StartOnEndOfFramesRoutine();
    void StopOnEndOfFramesRoutine(bool lastWritesEventsToDisk);
    Routine OnEndOfFrames();
    void HandleImpressionsForFrame();

    static ImpressionDependencies GetImpressionDependencies();
    ImpressionSource GetImpressionSource(const OrbiqInGameAdAssetDataInternal& asset) const;
    void TriggerLoadImpressions(bool triggerForAllAssetsInSurface);
    void StartScreenTimeImpression();
    /// Does nothing while none runs.
    void EndScreenTimeImpression();

    // The test of what the cameras see, in AdVisibility.cpp
    bool ValidateScreenTimeImpressionBuiltin();
    bool ValidateScreenTimeImpressionForCamera(const Camera& camera, const BoxCorners& worldCorners);
    /// Shows the last frame's records: what is drawn must be asked for before the frame's drawing.
    void DebugRenderImpressionVisualization() const;
    void ClearDebugImpressionData();
    static OrbiqArrayPool<AreaAndAngle>& DebugAreasAndAnglesPool();

    inline static int ActiveTrackerCount = 0;

    /// Those that have drawn the ad since the last test.
    std::vector<Handle<Camera>> _renderingCamerasBuiltin;
    std::vector<DebugImpressionData> _debugImpressionData;
    OrbiqInGameAdImpressionNotifier _onTriggerLoadImpression;
    OrbiqInGameAdImpressionNotifier _onStartScreenTimeImpression;
    OrbiqInGameAdImpressionNotifier _onEndScreenTimeImpression;
    Handle<OrbiqInGameAd> _ad;
    AdTexturesPtr _adTextures;
    int _surfaceIndex = 0;
    std::string _objectPath;
    AdAssetPtr _activeAdAsset;
    /// By the universal clock, which dates the screen time, and in real time, which measures it.
    std::optional<DateTime> _screenTimeImpressionStartTime;
    double _screenTimeStartSeconds = 0;
    Routine _onEndOfFramesRoutine;
};

} // namespace VantrixOrbiqSDK
