#pragma once

#include "platform/content/ContentPack.h"

#include <string>

namespace BrellowEngine {

/// A scene that comes as a file of its own instead of with the content pack. The file is the scene's YAML.
class AssetBundle {
public:
    /// The largest file that is read as a bundle. A scene takes a few kilobytes.
    static constexpr size_t LARGEST_FILE_BYTES = size_t{4} << 20;

    explicit AssetBundle(std::string bytes) : _bytes(std::move(bytes)) {}

    /// Makes it loadable under that name.
    void ProvideAsScene(const std::string& sceneName) const
    {
        Platform::ContentPack::Provide("scenes/" + sceneName + ".yaml", _bytes);
    }
    /// What has been loaded from it stays.
    void Unload() { _bytes = {}; }

private:
    std::string _bytes;
};

} // namespace BrellowEngine
