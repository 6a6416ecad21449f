/*
 * Runs one ad load at a time: it asks the connection for a user's textures, filters the answer,
 * starts building the sets and calls back when the last one is done. The sets lie in a static list
 * that all loaders share, so a load that starts also destroys the sets another loader built.
 */
#include "campaign/presentation/ads/OrbiqInGameAdLoader.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/connection/OrbiqConnect.h"

namespace VantrixOrbiqSDK {

void OrbiqInGameAdLoader::Describe(Type<OrbiqInGameAdLoader>& type)
{
    type.Field("RequestTestAds", &OrbiqInGameAdLoader::RequestTestAds);
    type.Field("ShownSurfaceCount", &OrbiqInGameAdLoader::ShownSurfaceCount);
}

void OrbiqInGameAdLoader::LoadInGameAds(const OptionalText& userId, const std::vector<std::string>& textureIds,
                                        OnLoadInGameAdsCompleted onCompleted)
{
    const Handle<OrbiqConnect> connection = OrbiqConnect::instance();
    if (!connection)
        Log::Error("In-game ads cannot be loaded without an OrbiqConnect instance.");
    // A refused call must not disturb the running load, so it answers through its own argument
    // before any field changes.
    if (_loading || !connection)
        return onCompleted(userId, false);

    // The state is stored before the request goes out, so an answer that comes at once finds it
    // complete.
    _userId = userId;
    _textureIds = textureIds;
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
        Log::Error(LogUtils::ServerSays(message));
        return Finish(false);
    }

    _userId = userID;
    const AdTextureInfoList toBuild = TexturesToBuild(textureInfos.value_or(AdTextureInfoList()));
    if (toBuild.empty())
        return Finish(true);

    Log::Info("Creating textures for {0} entries.", toBuild.size());
    // Set in full before the first creation starts: were it counted up in the loop, a set finished
    // at once would end the load early.
    _waitingTexturesCount = toBuild.size();
    // The handle goes empty when the loader is destroyed. A set that arrives after that has no
    // owner, so it is destroyed here.
    const auto onCreated = [loader = Handle(this)](const AdTexturesPtr& set) {
        if (loader)
            loader->OnTexturesCreated(set);
        else
            OrbiqInGameAds::DestroyInGameAdTextures(set);
    };
    for (const AdTextureInfoPtr& info : toBuild)
        OrbiqInGameAds::CreateInGameAdTexturesAsync(info, onCreated, OrbiqInGameAds::MaxTextureCount,
                                                    OrbiqInGameAdTextureFlags::None, ShownSurfaceCount);
}

AdTextureInfoList OrbiqInGameAdLoader::TexturesToBuild(const AdTextureInfoList& textureInfos) const
{
    AdTextureInfoList toBuild;
    std::set<std::string> built;
    for (const AdTextureInfoPtr& info : textureInfos) {
        const std::string id = info->textureId().value_or("");
        // With A and B asked for, an answer of A, A, C yields one A: the second fails the insert,
        // and C the count.
        if (std::ranges::count(_textureIds, id) > 0 && built.insert(id).second)
            toBuild.push_back(info);
    }
    if (toBuild.size() < textureInfos.size())
        Log::Warning("Ignoring {0} of {1} in-game ad textures, whose ids were not asked for or came twice.",
                     textureInfos.size() - toBuild.size(), textureInfos.size());
    return toBuild;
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
    // The load is closed before the callback runs, since the callback may start the next one,
    // which would be refused while `_loading` is set.
    const OptionalText userId = std::exchange(_userId, std::nullopt);
    _loading = false;
    _onCompleted.Take()(userId, success);
}

} // namespace VantrixOrbiqSDK
