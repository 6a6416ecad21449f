#pragma once

#include "campaign/client/records/OrbiqMediaContainer.h"
#include "platform/base/Json.h"

namespace VantrixOrbiqSDK {

/// One creative: a picture that an ad surface shows for a while.
class OrbiqInGameAdAssetData {
public:
    virtual ~OrbiqInGameAdAssetData() = default;

    const OptionalText& sessionId() const { return _sessionId; }
    const OptionalText& campaignId() const { return _campaignId; }
    float displayDurationSeconds() const { return _displayDurationSeconds; }

    /// Each call, failed ones too, is given back with `ReleaseTexture`.
    virtual void GetTexture(const OptionalText& cookie, OnTextureGet onGet) const = 0;
    virtual void PreDownloadTexture() const = 0;
    virtual void ReleaseTexture() const = 0;
    virtual void ClearCache() const = 0;
    /// Whether both are the same picture of the same campaign.
    virtual bool Matches(const OrbiqInGameAdAssetData* adAsset) const = 0;

protected:
    OptionalText _sessionId;
    OptionalText _campaignId;
    float _displayDurationSeconds = 0;
};

class OrbiqInGameAdAssetDataInternal final : public OrbiqInGameAdAssetData {
public:
    /// An ad server lists a few trackers for a creative, where a reply could hold tens of thousands, each to be pinged
    /// at every load: the first ones are kept.
    static constexpr size_t MostImpressionUrls = 32;

    OrbiqInGameAdAssetDataInternal(OptionalText sessionId, const Json& json);

    /// Two absent creatives match too.
    static bool DoAdAssetsMatch(const OrbiqInGameAdAssetDataInternal* a, const OrbiqInGameAdAssetDataInternal* b);

    void GetTexture(const OptionalText& cookie, OnTextureGet onGet) const override;
    void PreDownloadTexture() const override;
    void ReleaseTexture() const override;
    void ClearCache() const override;
    bool Matches(const OrbiqInGameAdAssetData* adAsset) const override;

    /// For a test creative, a key made of its size and index.
    const OptionalText& GetImageURL() const { return _imageUrl; }
    /// Empty when there is none.
    const std::string& GetClickURL() const { return _clickUrl; }
    /// `MostImpressionUrls` at most.
    const std::vector<std::string>& GetImpressionURLs() const { return _impressionUrls; }
    bool IsTestAsset() const { return _useTestTexture; }

private:
    Handle<Texture> GetTestTexture() const;

    bool _useTestTexture = false;
    int _testTextureIndex = 0;
    Vec2i _testTextureSize{0, 0};
    OptionalText _imageUrl;
    std::string _clickUrl;
    std::vector<std::string> _impressionUrls;
};

using AdAssetPtr = std::shared_ptr<const OrbiqInGameAdAssetData>;
using AdAssetList = std::vector<AdAssetPtr>;

} // namespace VantrixOrbiqSDK
