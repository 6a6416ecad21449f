#pragma once

#include "campaign/client/geometry/MathUtils.h"
#include "campaign/presentation/ads/textures/OrbiqInGameAds.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace VantrixOrbiqSDK {

class OrbiqInGameAdClickHandler;
class OrbiqInGameAdImpressionTracker;

enum class OrbiqTextureTransitionType { Push, Blinds, Dots, Fade, Doors, Pixels, CircleOutIn, HexagonOutIn, Zoom };
enum class OrbiqInGameAdLogFlags { None = 0, ApplyCustomMesh = 1, RestoreDefaultMesh = 2, Everything = 3 };

using BoxCorners = std::array<Vec3, MathUtils::BoxCornerCount>;

/// Makes the mesh on its object show one surface of an ad texture. Until its group configures it, and after it is
/// released, the object looks as content made it.
class OrbiqInGameAd : public Component {
public:
    /// The shader values that all ads with one style of transition and one overlay share.
    struct PropertyBlockInfo {
        PropertyBlockInfo(OrbiqTextureTransitionType transitionType, Handle<Texture> overlayTexture);

        MaterialValues PropertyBlock;
        OrbiqTextureTransitionType TransitionType;
        Handle<Texture> OverlayTexture;
        int ReferenceCount = 0;
    };

    /// In degrees.
    static constexpr float ApproximateCubeSideFlagsMaxAngleDifference = 50;
    /// The share of its region that the mesh keeps clear of, so that filtering picks up nothing of a neighbour.
    static constexpr float AdjustedUVSafetyMargin = 0.005f;

    static void Describe(Type<OrbiqInGameAd>& type);

    /// Changes nothing, and says why, when there is nothing to show.
    void Configure(const AdTexturesPtr& adTextures, Handle<Material> adGroupMaterial);
    void Release();

    // These two are added to the object when it has none.
    Handle<OrbiqInGameAdImpressionTracker> ImpressionTracker();
    Handle<OrbiqInGameAdClickHandler> ClickHandler();
    /// Tells both which creative is on show, or that none is.
    void SetActiveAdAsset(const AdAssetPtr& asset);

    Handle<MeshRenderer> Renderer() const { return _renderer; }
    bool TransitionsEnabled() const { return _transitionsEnabled; }
    /// The sides of its bounding box that the mesh lines, as `MeshUtils::ApproximateCubeSideFlags` gives them.
    int ApproximateCubeSideFlags() const { return _approximateCubeSideFlags; }
    const Bounds& LocalBounds() const { return _localBounds; }

    inline static auto GlobalLogFlags = OrbiqInGameAdLogFlags::None;
    inline static std::vector<std::shared_ptr<PropertyBlockInfo>> PropertyBlockInfos;

    int SurfaceIndex = 0;
    /// Keeps the object's own material, which gets the first texture and no transitions.
    bool OverrideAdGroupMaterial = false;
    int MaterialIndex = 0;
    OrbiqTextureTransitionType TransitionType = OrbiqTextureTransitionType::Push;
    Handle<Texture> OverlayTexture;
    BoxCorners LocalBoundsCorners{};

private:
    void Created() override;
    void Destroyed() override { Release(); }

    bool CanShow(const AdTexturesPtr& adTextures) const;
    bool CheckMaterialIndex(int index) const;
    Handle<Material> GetMaterial(int index) const;
    void SetMaterial(int index, Handle<Material> material);
    void ApplyCustomMesh();
    void RestoreDefaultMesh();
    Vec2 AdjustUV(Vec2 uv) const;
    void ApplyPropertyBlock();
    void ResetPropertyBlock();

    Handle<MeshRenderer> _renderer;
    Handle<Material> _defaultMaterial;
    int _defaultMaterialIndex = 0;
    Handle<OrbiqInGameAdImpressionTracker> _impressionTracker;
    Handle<OrbiqInGameAdClickHandler> _clickHandler;
    /// The surface's rectangle in the server's layout, and in the real texture, which may have been rounded up.
    Vec4 _originalUVRegion{0, 0, 1, 1};
    Vec4 _textureUVRegion{0, 0, 1, 1};
    bool _transitionsEnabled = false;
    Handle<Mesh> _defaultMesh;
    Owned<Mesh> _customMesh;
    std::shared_ptr<PropertyBlockInfo> _propertyBlockInfo;
    int _propertyBlockMaterialIndex = 0;
    int _approximateCubeSideFlags = 0;
    Bounds _localBounds;
};

} // namespace VantrixOrbiqSDK
