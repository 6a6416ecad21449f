#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Switches scenes at run time, through one `SceneLoader` that outlives them.
class DefaultSceneLoader {
public:
    /// True when a load was started. A scene that the game does not have is an error, and `onComplete` is not called.
    /// `isWaitForSceneInit` holds `onComplete` back until the new scene's start-up jobs have finished, and
    /// `isIgnoreScreenFlowInit` keeps the new scene from showing a first screen of its own.
    static bool LoadLevel(std::string_view sceneName, bool isAsync = true, bool isAdditive = false,
                          bool isReload = false, Callback<> onComplete = {}, bool isWaitForSceneInit = false,
                          bool isIgnoreScreenFlowInit = false);
    static bool ClearScene(bool isAsync, Callback<> onComplete = {});
    static bool ReloadLevel(Callback<> onComplete = {}, bool isWaitForSceneInit = false,
                            bool isIgnoreScreenFlowInit = false);
};

} // namespace BrellowEngine
