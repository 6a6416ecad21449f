#pragma once

#include "campaign/client/records/OrbiqMediaContainer.h"

namespace VantrixOrbiqSDK {

/// A record's main picture and video, fetched through the connection's asset cache. An absent URL is empty.
struct RecordMedia {
    std::string imageUrl;
    std::string videoUrl;
    bool videoLooping = false;

    /// Without a URL or a connection it answers at once, with the fallback.
    static void GetTexture(const std::string& url, const OptionalText& cookie, OnTextureGet onGet,
                           Handle<Texture> fallback = {});
    void GetVideoURL(const OptionalText& cookie, OnVideoGet onGet) const;
    void ClearCache() const;
};

/// Implements `OrbiqMediaContainer` for one kind of record.
template <class Record>
class RecordWithMedia : public Record {
public:
    const OptionalText& id() const override { return _id; }
    bool hasImageMedia() const override { return !_media.imageUrl.empty(); }
    bool hasVideoMedia() const override { return !_media.videoUrl.empty(); }
    void GetTexture(const OptionalText& cookie, OnTextureGet onGet) const override
    {
        RecordMedia::GetTexture(_media.imageUrl, cookie, std::move(onGet));
    }
    void GetVideoURL(const OptionalText& cookie, OnVideoGet onGet) const override
    {
        _media.GetVideoURL(cookie, std::move(onGet));
    }
    void ClearCache() const override { _media.ClearCache(); }

protected:
    OptionalText _id;
    RecordMedia _media;
};

} // namespace VantrixOrbiqSDK
