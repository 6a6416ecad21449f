#pragma once

#include "campaign/presentation/ads/surfaces/OrbiqInGameAd.h"
#include "platform/base/Curve.h"

namespace VantrixOrbiqSDK {

/// Shows one set of ad textures on its ads, and rotates each through its surface's creatives. The textures and the
/// state of the transitions live in the material, so no two groups can share one.
class OrbiqInGameAdGroup : public Component {
public:
    /// Surfaces from this index on are not animated.
    static constexpr int MaxAdCount = 64;
    static constexpr std::array<std::string_view, OrbiqInGameAds::MaxTextureCount> TextureIds{"_MainTex", "_Tex1",
                                                                                              "_Tex2", "_Tex3"};
    static constexpr std::string_view TransitionInfosId = "_TransitionInfos";

    static void Describe(Type<OrbiqInGameAdGroup>& type);

    /// Binds the newest set with the group's texture id, and starts every rotation afresh.
    void Configure();
    void Release();

    std::string TextureId;
    Handle<Platform::Material> Material;
    std::vector<Handle<OrbiqInGameAd>> Ads;
    bool ConfigureOnStart = true;

private:
    enum class AdProgressState { Interval, Transition };

    struct AdProgress {
        Handle<OrbiqInGameAd> Ad;
        int TextureIndex = 0;
        float Timer = 0;
        AdProgressState State = AdProgressState::Interval;
    };

    void Started() override;
    void Tick() override;
    void Destroyed() override { Release(); }

    bool CanUseMaterial() const;
    void SetTextures();
    void ResetTransitionInfos();
    void Advance(AdProgress& progress);
    static void AdvanceInterval(AdProgress& progress, const AdAssetPtr& asset, int textureCount);
    void AdvanceTransition(AdProgress& progress, int textureCount);

    inline static std::map<Handle<Platform::Material>, Handle<OrbiqInGameAdGroup>> MaterialUsers;

    float _transitionDuration = 2;
    Curve _transitionCurve = Curve::EaseInOut(0, 0, 1, 1);
    bool _transitionsEnabled = false;
    /// What the material showed before the group first touched it.
    std::vector<Handle<Texture>> _defaultTextures;
    /// For each surface: its position in the rotation, which is whole between transitions, and its texture count.
    std::array<Vec4, MaxAdCount> _transitionInfos{};
    AdTexturesPtr _adTextures;
    std::vector<AdProgress> _adProgresses;
};

} // namespace VantrixOrbiqSDK
