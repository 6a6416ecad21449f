/*
 * Builds the tree of an ad texture: the texture's JSON gives its id, size and surfaces, each
 * surface gives a region and its creatives, and the session id is handed down to every creative.
 * In local test mode a surface's creatives are made up on the spot, as JSON, and go through the
 * same constructor as those of a server reply.
 */
#include "campaign/client/records/OrbiqInGameAdTextureInfoData.h"

#include "campaign/client/api/ReturnValueKeys.h"
#include "campaign/client/api/ReturnValues.h"
#include "platform/base/Random.h"

namespace VantrixOrbiqSDK {

using namespace ReturnValues;
namespace Keys = ReturnValueKeys;

OrbiqInGameAdSurfaceDataInternal::OrbiqInGameAdSurfaceDataInternal(const OptionalText& sessionId, const Json& json,
                                                                   OrbiqInGameAdType adType)
{
    RequireArgument(json, "json");
    _surfaceId = ReadText(json[Keys::SurfaceId]);
    _textureRegion = {ReadInteger(json[Keys::SurfacePositionX]), ReadInteger(json[Keys::SurfacePositionY]),
                      ReadInteger(json[Keys::SurfaceWidth]), ReadInteger(json[Keys::SurfaceHeight])};

    // The test pictures take the region's width and height, so the region has to be read before
    // this.
    if (adType == OrbiqInGameAdType::LocalTest) {
        _assets = CreateTestAssets(sessionId, {_textureRegion.width, _textureRegion.height});
    } else {
        for (const Json& element : ReadElements(json[Keys::SurfaceAssets]))
            if (element)
                _assets.push_back(std::make_shared<OrbiqInGameAdAssetDataInternal>(sessionId, element));
        if (const Json single = json[Keys::SurfaceAsset])
            _asset = std::make_shared<OrbiqInGameAdAssetDataInternal>(sessionId, single);
    }

    // Keeps the list and the single creative in step: a lone single one becomes a list of one, and
    // a list without a single one lends its first. When the JSON has both, each stays as read.
    // With neither, both stay empty.
    if (_assets.empty() && _asset)
        _assets.push_back(_asset);
    else if (!_assets.empty() && !_asset)
        _asset = _assets.front();
}

AdAssetList OrbiqInGameAdSurfaceDataInternal::CreateTestAssets(const OptionalText& sessionId, Vec2i size)
{
    constexpr int fewest = 2, most = 4;
    constexpr float shortestSeconds = 3, longestSeconds = 10;

    AdAssetList assets;
    // The added one suits a range that leaves out its upper end, which gives 2, 3 or 4 creatives.
    const int count = Random::Range(fewest, most + 1);
    for (int i = 0; i < count; ++i) {
        // The index gives each creative its own picture key; without it all of them would match
        // each other, as they share a campaign id and a size. The click addresses are taken in
        // turn by the same index.
        const Json json = Json::Object({
            {Keys::CampaignId, "TestCampaignId"},
            {Keys::DisplayDurationSeconds, Random::Range(shortestSeconds, longestSeconds)},
            {Keys::UseTestTexture, True},
            {Keys::TestTextureIndex, i},
            {Keys::TestTextureWidth, size.x},
            {Keys::TestTextureHeight, size.y},
            {Keys::ClickUrl, TestClickUrls[i % TestClickUrls.size()]},
        });
        assets.push_back(std::make_shared<OrbiqInGameAdAssetDataInternal>(sessionId, json));
    }
    return assets;
}

OrbiqInGameAdTextureInfoDataInternal::OrbiqInGameAdTextureInfoDataInternal(const OptionalText& sessionId,
                                                                           const Json& json, OrbiqInGameAdType adType)
{
    RequireArgument(json, "json");
    _textureId = ReadText(json[Keys::TextureId]);
    _textureSize = {ReadInteger(json[Keys::TextureWidth]), ReadInteger(json[Keys::TextureHeight])};
    _surfaces = ParseSurfaces(sessionId, json[Keys::TextureSurfaces], adType);
}

AdSurfaceList OrbiqInGameAdTextureInfoDataInternal::ParseSurfaces(const OptionalText& sessionId, const Json& json,
                                                                  OrbiqInGameAdType adType)
{
    AdSurfaceList surfaces;
    // The guard is set per surface: an exception from one, or from a creative inside it, leaves
    // out that surface alone and the loop goes on with the next.
    for (const Json& element : ReadElements(json))
        if (element)
            Guarded([&] {
                surfaces.push_back(std::make_shared<OrbiqInGameAdSurfaceDataInternal>(sessionId, element, adType));
            });
    return surfaces;
}

} // namespace VantrixOrbiqSDK
