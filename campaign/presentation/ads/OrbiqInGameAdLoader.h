#pragma once

#include "campaign/client/Enumerations.h"
#include "campaign/presentation/ads/textures/OrbiqInGameAds.h"
#include "platform/scene/Component.h"

namespace VantrixOrbiqSDK {

/// Asks for a user's ads and builds their textures, in one call. It does not configure the groups that show them.
class OrbiqInGameAdLoader : public Component {
public:
    using OnLoadInGameAdsCompleted = Callback<const OptionalText& /*userId*/, bool /*success*/>;

    static void Describe(Type<OrbiqInGameAdLoader>& type);

    /// Destroys the textures of the last load first. A call during a load is answered at once, with failure.
    void LoadInGameAds(const OptionalText& userId, const std::vector<std::string>& textureIds,
                       OnLoadInGameAdsCompleted onCompleted);

    // The sets that any loader has built.
    static void DestroyInGameAdTextures();
    static void SaveInGameAdTextures(AdTexturesPtr inGameAdTextures);

    /// Asks for generated test pictures in place of the server's creatives.
    bool RequestTestAds = false;
    /// How many of each texture's surfaces, from the first, the ads of the scenes show. Only those are fetched and
    /// drawn.
    int ShownSurfaceCount = OrbiqInGameAds::AllSurfaces;

private:
    /// Those that were asked for, once each: the groups show the newest set of their id, and no others.
    AdTextureInfoList TexturesToBuild(const AdTextureInfoList& textureInfos) const;
    void OnAdsReceived(const OptionalText& userID, const std::optional<AdTextureInfoList>& textureInfos,
                       OrbiqConnectResponseCode responseCode, const std::string& message);
    void OnTexturesCreated(const AdTexturesPtr& inGameAdTextures);
    void Finish(bool success);

    inline static std::vector<AdTexturesPtr> InGameAdTextures;

    OptionalText _userId;
    std::vector<std::string> _textureIds;
    bool _loading = false;
    size_t _waitingTexturesCount = 0;
    OnLoadInGameAdsCompleted _onCompleted;
};

} // namespace VantrixOrbiqSDK
