/*
 * Decides whether an ad counts as seen by the impression cameras that rendered it, and draws what
 * was decided. Camera by camera, sides turned away are dropped, then the ad's distance and the
 * remaining sides' angles and screen areas are held against Thresholds. With
 * GlobalDebugVisualizeImpressions set, a check that gets past the first step also leaves a record,
 * which is drawn later and stays until ClearDebugImpressionData. Corners and side flags come from
 * the ad; until it is configured its flags are 0 and nothing counts.
 */
#include "campaign/client/geometry/GLUtils.h"
#include "campaign/client/geometry/MeshUtils.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdImpressionTracker.h"
#include "platform/render/Screen.h"

namespace VantrixOrbiqSDK {
namespace {

using Tracker = OrbiqInGameAdImpressionTracker;
using namespace MeshUtils;

constexpr int CornersPerSide = 4;

// A side has one bit for its outer face and, CubeSideCount places higher, one for its inner face.
// With six sides, side 2 has 4 and 256.
int OutwardBit(int side)
{
    return 1 << side;
}

int InwardBit(int side)
{
    return 1 << (CubeSideCount + side);
}

std::span<const int> CornersOf(int side)
{
    return std::span(CubeFaces).subspan(side * CornersPerSide, CornersPerSide);
}

/// Leaves the sides whose content has the viewer strictly in front of it.
int StripSidesFacingAway(int flags, const BoxCorners& corners, Vec3 viewer)
{
    for (int side = 0; side < CubeSideCount; ++side) {
        // The direction is that of `side` for both planes, because the opposite side's inner face
        // looks the same way. In a box from x = -1 to 1, a viewer at x = 0 loses the outer face at
        // 1 but keeps the inner face at -1.
        const auto isInFrontOf = [&](int plane) {
            return glm::dot(CubeNormals[side], viewer - corners[CornersOf(plane).front()]) > 0;
        };
        if (!isInFrontOf(side))
            flags &= ~OutwardBit(side);
        if (const int opposite = GetOppositeCubeNormalIndex(side); !isInFrontOf(opposite))
            flags &= ~InwardBit(opposite);
    }
    return flags;
}

/// The larger of the angles that the side makes with the way to the camera and with the camera's axis.
float GetViewingAngle(const SceneObject& ad, const SceneObject& camera, const BoxCorners& worldCorners, int side,
                      bool facesInward)
{
    Vec3 center;
    for (const int corner : CornersOf(side))
        center += worldCorners[corner] / static_cast<float>(CornersPerSide);
    const Vec3 normal = CubeNormals[facesInward ? GetOppositeCubeNormalIndex(side) : side];
    const auto angleTo = [&](Vec3 direction) {
        return MathUtils::GetAngleBetweenUnitVectors(Math::Normalize(ad.ToLocalDirection(direction)), normal);
    };
    // The normal is in the ad's space, so both directions are brought there. An ad that points
    // straight at the camera but stands 30 degrees off its axis still gets 30.
    return std::max(angleTo(camera.Position() - center), angleTo(-camera.Forward()));
}

/// The share of the screen that the side's bounding rectangle covers within the camera's.
double GetScreenArea(const Camera& camera, const BoxCorners& worldCorners, int side)
{
    Vec2 min(Math::Infinity), max(-Math::Infinity);
    for (const int corner : CornersOf(side)) {
        const Vec2 point(camera.WorldToScreen(worldCorners[corner]));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const Rect view = camera.PixelArea();
    // Clamping both ends shrinks a rectangle outside the view to zero. One from x = -100 to 200
    // and y = 100 to 350, in a view that fills a 1000 by 500 screen, keeps 200 by 250 pixels, a
    // share of 0.1.
    const Vec2 size = glm::clamp(max, view.Min(), view.Max()) - glm::clamp(min, view.Min(), view.Max());
    return size.x * size.y / static_cast<double>(Screen::Width() * Screen::Height());
}

/// On a flat ad a side's outward face and the opposite side's inward one are the same.
int DebugStripEqualInwardSideFlags(int flags, const Bounds& bounds)
{
    for (int side = 0; side < CubeSideCount; ++side) {
        const int inward = InwardBit(GetOppositeCubeNormalIndex(side));
        // A face flagged both ways is left with one bit, and one flagged only inward moves to the
        // outward bit, so either is passed on for drawing once.
        if (Math::Approximately(bounds.Extents()[CubeNormalCoordinateIndices[side]], 0) && (flags & inward))
            flags = (flags & ~inward) | OutwardBit(side);
    }
    return flags;
}

} // namespace

bool Tracker::ValidateScreenTimeImpressionBuiltin()
{
    if (_renderingCamerasBuiltin.empty() || !_ad)
        return false;

    BoxCorners worldCorners;
    std::ranges::transform(_ad->LocalBoundsCorners, worldCorners.begin(),
                           [this](Vec3 corner) { return _ad->Owner().ToWorldPoint(corner); });

    bool isVisible = false;
    for (const Handle<Camera> camera : _renderingCamerasBuiltin) {
        if (!camera || std::ranges::count(OrbiqInGameAds::ImpressionCameras(), camera) == 0)
            continue;
        isVisible |= ValidateScreenTimeImpressionForCamera(*camera, worldCorners);
        // One camera is enough for the answer, but the debug drawing wants a record from the
        // others too.
        if (isVisible && !GlobalDebugVisualizeImpressions)
            break;
    }
    return isVisible;
}

bool Tracker::ValidateScreenTimeImpressionForCamera(const Camera& camera, const BoxCorners& worldCorners)
{
    const SceneObject& ad = _ad->Owner();
    const Vec3 viewer = camera.Owner().Position();
    const int flags =
        StripSidesFacingAway(_ad->ApproximateCubeSideFlags(), _ad->LocalBoundsCorners, ad.ToLocalPoint(viewer));
    if (flags == 0)
        return false;

    const bool keepsRecord = GlobalDebugVisualizeImpressions;
    const float distance = Math::Distance(ad.Position(), viewer);
    const bool isNearEnough =
        !Thresholds.ScreenTimeImpressionMaxDistanceEnabled || distance <= Thresholds.ScreenTimeImpressionMaxDistance;
    // The distance runs to the ad's origin. When a record is kept, an ad too far away still has
    // its areas and angles noted, though no side can pass.
    if (!isNearEnough && !keepsRecord)
        return false;

    std::array<AreaAndAngle, CubeSideCount> sides{};
    int passedFlags = 0;
    for (int side = 0; side < CubeSideCount; ++side) {
        // At most one of the two bits is left, since the viewer can't be in front of both faces of
        // a side, so one angle is enough.
        const int sideFlags = flags & (OutwardBit(side) | InwardBit(side));
        if (sideFlags == 0)
            continue;
        sides[side] = {GetScreenArea(camera, worldCorners, side),
                       GetViewingAngle(ad, camera.Owner(), worldCorners, side, (sideFlags & InwardBit(side)) != 0)};

        const bool isSlanted = Thresholds.ScreenTimeImpressionMaxAngleEnabled &&
                               sides[side].Angle > Thresholds.ScreenTimeImpressionMaxAngle;
        const bool passes =
            isNearEnough && !isSlanted && sides[side].Area >= Thresholds.ScreenTimeImpressionMinScreenArea;
        // The server counts by this rule: the first side that is seen at too much of a slant fails the whole camera.
        if (!keepsRecord && (isSlanted || passes))
            return passes;
        if (passes)
            passedFlags |= sideFlags;
    }

    if (keepsRecord) {
        const auto areasAndAngles = DebugAreasAndAnglesPool().GetArray();
        std::ranges::copy(sides, areasAndAngles->begin());
        _debugImpressionData.push_back({camera.PixelArea(), camera.ProjectionMatrix(), camera.ViewMatrix(),
                                        _ad->LocalBounds(), ad.WorldMatrix(), _ad->ApproximateCubeSideFlags(),
                                        passedFlags, areasAndAngles, distance});
    }
    return passedFlags != 0;
}

void Tracker::DebugRenderImpressionVisualization() const
{
    if (!_onEndOfFramesRoutine)
        return;
    for (const DebugImpressionData& record : _debugImpressionData) {
        // Only ads that counted are drawn: the wireframe shows the sides the mesh lines, the solid
        // fill those that passed.
        if (record.ImpressionSideFlags == 0)
            continue;
        const GLUtils::MatrixScope scope;
        GLUtils::Matrix() = record.AdLocalToWorldMatrix;
        const Bounds& bounds = record.AdLocalBounds;
        BoxCorners corners;
        MathUtils::GetBoundsCorners(bounds, corners);
        GLUtils::RenderWireframeBoxSides(
            corners, DebugStripEqualInwardSideFlags(record.ApproximateCubeSideFlags, bounds), DebugWireframeSidesColor);
        GLUtils::RenderBoxSides(corners, DebugStripEqualInwardSideFlags(record.ImpressionSideFlags, bounds),
                                DebugSolidSidesColor);
    }
}

void Tracker::ClearDebugImpressionData()
{
    // The arrays are borrowed from a pool that all trackers share, so they go back before the
    // records that hold them are dropped.
    for (const DebugImpressionData& record : _debugImpressionData)
        DebugAreasAndAnglesPool().ReleaseArray(record.ScreenAreasAndAngles);
    _debugImpressionData.clear();
}

OrbiqArrayPool<Tracker::AreaAndAngle>& Tracker::DebugAreasAndAnglesPool()
{
    constexpr int initialCapacity = 64;
    static OrbiqArrayPool<AreaAndAngle> pool(initialCapacity, CubeSideCount);
    return pool;
}

} // namespace VantrixOrbiqSDK
