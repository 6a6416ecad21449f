#pragma once

#include "campaign/client/Prelude.h"
#include "platform/scene/Scenes.h"

namespace VantrixOrbiqSDK::SceneUtils {

/// Whether the content pack has a scene for each name. Folders do not count, and letter case does.
inline bool AreScenesInBuild(const std::vector<std::string>& uniqueSceneNames)
{
    std::multiset<std::string> inBuild;
    for (const std::string& scene : Scenes::Names())
        inBuild.insert(scene.substr(scene.rfind('/') + 1));
    return uniqueSceneNames.size() <= inBuild.size() &&
           std::ranges::all_of(uniqueSceneNames, [&](const std::string& name) { return inBuild.contains(name); });
}

} // namespace VantrixOrbiqSDK::SceneUtils
