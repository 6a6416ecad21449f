/*
 * Turns one creative's JSON into a record and serves its picture, either through the connection's
 * asset cache or, for a test creative, from a presentation hook. The test flag and the image key,
 * both set in the constructor, steer the later methods: preloading and disk deletion skip test
 * creatives, whose key is no web address. Matching compares the campaign and that key, so test
 * creatives need a key too.
 */
#include "campaign/client/records/OrbiqInGameAdAssetData.h"

#include "campaign/client/PresentationHooks.h"
#include "campaign/client/api/ReturnValueKeys.h"
#include "campaign/client/api/ReturnValues.h"
#include "campaign/client/cache/OrbiqAssetCache.h"
#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/client/records/RecordMedia.h"
#include "platform/render/Texture.h"

namespace VantrixOrbiqSDK {

using namespace ReturnValues;
namespace Keys = ReturnValueKeys;

OrbiqInGameAdAssetDataInternal::OrbiqInGameAdAssetDataInternal(OptionalText sessionId, const Json& json)
{
    RequireArgument(json, "json");
    _sessionId = std::move(sessionId);
    _campaignId = ReadText(json[Keys::CampaignId]);
    _displayDurationSeconds = static_cast<float>(ReadNumber(json[Keys::DisplayDurationSeconds]));
    _clickUrl = ReadNullable(json[Keys::ClickUrl]);

    _useTestTexture = ReadFlag(json[Keys::UseTestTexture]);
    // The key spells out size and index: a 300x250 test creative with index 1 gets
    // `TestTexture_300x250_1`. Two test creatives of one campaign thus match only when all three
    // numbers agree.
    if (_useTestTexture) {
        _testTextureIndex = ReadInteger(json[Keys::TestTextureIndex]);
        _testTextureSize = {ReadInteger(json[Keys::TestTextureWidth]), ReadInteger(json[Keys::TestTextureHeight])};
        _imageUrl = fmt::format("TestTexture_{0}x{1}_{2}", _testTextureSize.x, _testTextureSize.y, _testTextureIndex);
    } else {
        _imageUrl = ParseNullable(ReadText(json[Keys::AssetImage]));
    }

    const auto addImpressionUrl = [this](const Json& node) {
        // Empty entries are skipped and do not count towards the limit; once 32 are kept, later
        // ones are dropped.
        if (std::string url = ReadNullable(node); !url.empty() && _impressionUrls.size() < MostImpressionUrls)
            _impressionUrls.push_back(std::move(url));
    };
    std::ranges::for_each(ReadElements(json[Keys::ImpressionUrls]), addImpressionUrl);
    // The single address is read only when the list gave nothing usable, so the two sources are
    // never mixed.
    if (_impressionUrls.empty())
        addImpressionUrl(json[Keys::ImpressionUrl]);
}

bool OrbiqInGameAdAssetDataInternal::DoAdAssetsMatch(const OrbiqInGameAdAssetDataInternal* a,
                                                     const OrbiqInGameAdAssetDataInternal* b)
{
    // With at least one of them null, comparing the pointers is true only when both are, and
    // nothing is dereferenced.
    if (!a || !b)
        return a == b;
    return a->_campaignId == b->_campaignId && a->_imageUrl == b->_imageUrl;
}

void OrbiqInGameAdAssetDataInternal::GetTexture(const OptionalText& cookie, OnTextureGet onGet) const
{
    // A missing address is passed on as an empty one, which the helper answers with no texture. A
    // test creative is answered before this call returns.
    if (!_useTestTexture)
        RecordMedia::GetTexture(_imageUrl.value_or(""), cookie, std::move(onGet));
    else if (onGet)
        onGet(cookie, GetTestTexture());
}

void OrbiqInGameAdAssetDataInternal::PreDownloadTexture() const
{
    if (const auto connection = OrbiqConnectInternal::baseInstance; connection && _imageUrl && !_useTestTexture)
        connection->assetCache->PreDownloadTexture(*_imageUrl);
}

void OrbiqInGameAdAssetDataInternal::ReleaseTexture() const
{
    if (const auto connection = OrbiqConnectInternal::baseInstance; connection && _imageUrl)
        connection->assetCache->ReleaseTexture(*_imageUrl, false);
}

void OrbiqInGameAdAssetDataInternal::ClearCache() const
{
    if (_imageUrl && !_useTestTexture)
        OrbiqAssetCache::DeleteTextureFromDiskCache(*_imageUrl);
}

bool OrbiqInGameAdAssetDataInternal::Matches(const OrbiqInGameAdAssetData* adAsset) const
{
    // The cast gives null for another implementation as well as for a null argument. As `this` is
    // not null, both come out as no match.
    return DoAdAssetsMatch(this, dynamic_cast<const OrbiqInGameAdAssetDataInternal*>(adAsset));
}

// Gives no texture when the size fails the check or no hook is set, so the hook is never called
// with a size that was refused.
Handle<Texture> OrbiqInGameAdAssetDataInternal::GetTestTexture() const
{
    // The size is the server's word, and such a picture is as large as a picture may be.
    if (!Texture::IsPictureSize(_testTextureSize) || !PresentationHooks::GetTestInGameAdTexture)
        return nullptr;
    return PresentationHooks::GetTestInGameAdTexture(_testTextureSize, _testTextureIndex);
}

} // namespace VantrixOrbiqSDK
