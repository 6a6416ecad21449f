#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"

namespace Platform {
class Texture;
}

namespace VantrixOrbiqSDK {

/// The answers of a record's media getters, which hand the caller's cookie back unchanged.
/// (cookie, texture or none). A texture from the asset cache holds a reference until it is released there.
using OnTextureGet = Callback<const OptionalText&, Handle<Texture>>;
/// (cookie, web URL, local file, looping). An address that there is none of is empty.
using OnVideoGet = Callback<const OptionalText&, const std::string&, const std::string&, bool>;

/// A record with a picture and a video.
class OrbiqMediaContainer {
public:
    virtual ~OrbiqMediaContainer() = default;

    /// The campaign's id.
    virtual const OptionalText& id() const = 0;
    virtual bool hasImageMedia() const = 0;
    virtual bool hasVideoMedia() const = 0;
    virtual void GetTexture(const OptionalText& cookie, OnTextureGet onGet) const = 0;
    virtual void GetVideoURL(const OptionalText& cookie, OnVideoGet onGet) const = 0;
    /// Deletes its media from the disk cache.
    virtual void ClearCache() const = 0;
};

} // namespace VantrixOrbiqSDK
