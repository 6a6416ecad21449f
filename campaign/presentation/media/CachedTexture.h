#pragma once

#include "campaign/presentation/Presentation.h"

namespace VantrixOrbiqSDK {

/// One reference to a texture of the asset cache, which goes back there when it is replaced or dropped.
class CachedTexture {
public:
    CachedTexture() = default;
    CachedTexture(const CachedTexture&) = delete;
    CachedTexture& operator=(const CachedTexture&) = delete;
    ~CachedTexture() { Reset(); }

    void Reset(Handle<Texture> texture = {}) { ReleaseToCache(std::exchange(_texture, texture)); }

private:
    Handle<Texture> _texture;
};

/// Hands a texture answer to a view, which then owns its reference. The answer for a view that is gone goes back to
/// the cache.
template <class View>
OnTextureGet TextureReceiver(View* view, void (View::*receive)(const OptionalText&, Handle<Texture>))
{
    return [view = Handle(view), receive](const OptionalText& cookie, Handle<Texture> texture) {
        if (view)
            (*view.*receive)(cookie, texture);
        else
            ReleaseToCache(texture);
    };
}

} // namespace VantrixOrbiqSDK
