#include "campaign/presentation/ads/OrbiqInGameAdLoader.h"

#include "campaign/client/connection/OrbiqConnect.h"

namespace VantrixOrbiqSDK {

void OrbiqInGameAdLoader::Describe(Type<OrbiqInGameAdLoader>& type)
{
    type.Field("RequestTestAds", &OrbiqInGameAdLoader::RequestTestAds);
}

void OrbiqInGameAdLoader::LoadInGameAds(const OptionalText& userId, const std::vector<std::string>& textureIds,
                                        OnLoadInGameAdsCompleted onCompleted)
{
    const Handle<OrbiqConnect> connection = OrbiqConnect::instance();
    if (!connection)
        Log::Error("In-game ads cannot be loaded without an OrbiqConnect instance.");
    if (_loading || !connection)
        return onCompleted(userId, false);

    _userId = userId;
    _onCompleted = std::move(onCompleted);
    _loading = true;
    DestroyInGameAdTextures();
    connection->RequestInGameAds(userId, RequestTestAds ? OrbiqInGameAdType::LocalTest : OrbiqInGameAdType::Server,
                                 textureIds, {this, &OrbiqInGameAdLoader::OnAdsReceived});
}

void OrbiqInGameAdLoader::DestroyInGameAdTextures()
{
    for (const AdTexturesPtr& set : std::exchange(InGameAdTextures, {}))
        OrbiqInGameAds::DestroyInGameAdTextures(set);
}

void OrbiqInGameAdLoader::SaveInGameAdTextures(AdTexturesPtr inGameAdTextures)
{
    InGameAdTextures.push_back(std::move(inGameAdTextures));
}

void OrbiqInGameAdLoader::OnAdsReceived(const OptionalText& userID,
                                        const std::optional<AdTextureInfoList>& textureInfos,
                                        OrbiqConnectResponseCode responseCode, const std::string& message)
{
    if (responseCode != OrbiqConnectResponseCode::IOk) {
        Log::Error(message);
        return Finish(false);
    }

    _userId = userID;
    if (!textureInfos || textureInfos->empty())
        return Finish(true);

    Log::Info("Creating textures for {0} entries.", textureInfos->size());
    _waitingTexturesCount = textureInfos->size();
    const auto onCreated = [loader = Handle(this)](const AdTexturesPtr& set) {
        if (loader)
            loader->OnTexturesCreated(set);
        else
            OrbiqInGameAds::DestroyInGameAdTextures(set);
    };
    for (const AdTextureInfoPtr& info : *textureInfos)
        OrbiqInGameAds::CreateInGameAdTexturesAsync(info, onCreated, OrbiqInGameAds::MaxTextureCount,
                                                    OrbiqInGameAdTextureFlags::None);
}

void OrbiqInGameAdLoader::OnTexturesCreated(const AdTexturesPtr& inGameAdTextures)
{
    SaveInGameAdTextures(inGameAdTextures);
    if (--_waitingTexturesCount > 0)
        return;
    Log::Info("Textures created.");
    Finish(true);
}

void OrbiqInGameAdLoader::Finish(bool success)
{
    const OptionalText userId = std::exchange(_userId, std::nullopt);
    _loading = false;
    _onCompleted.Take()(userId, success);
}

} // namespace VantrixOrbiqSDK
