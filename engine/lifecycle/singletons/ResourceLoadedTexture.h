#pragma once

#include "engine/core/Prelude.h"

namespace Platform {
class Texture;
}

namespace BrellowEngine {

/// A texture that content either sets directly, or names by a path that is loaded only when it is wanted.
class ResourceLoadedTexture {
public:
    static void Describe(Type<ResourceLoadedTexture>& type);

    Handle<Texture> _pTexture() const;
    bool _pIsValid() const { return _preLoadedTexture || !_resourcePath.empty(); }
    std::string ToString() const;

    std::string _resourcePath;
    Handle<Texture> _preLoadedTexture;
};

} // namespace BrellowEngine
