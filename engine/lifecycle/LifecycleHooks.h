#pragma once

#include "engine/core/Prelude.h"

#include <functional>

namespace Platform {
class Camera;
}

namespace BrellowEngine {

/// What this folder needs to know from the layers above it. Each owner installs its answer; all may be left empty.
struct LifecycleHooks {
    /// A close while this is true is a close for a popup.
    inline static std::function<bool()> isShowingFullScreenAd;
    /// While this is false a close keeps the stored closing time, since the game has yet to pay for the time away.
    inline static std::function<bool()> hasGameHandledFirstOpen;
    /// The text of a key in the current language.
    inline static std::function<std::string(std::string_view key)> getLocalisedText;
    /// The camera through which screens are drawn.
    inline static std::function<Handle<Camera>()> getMainUICamera;
    /// Gives an object back to whichever of the game's pools handed it out.
    inline static std::function<void(Handle<SceneObject>)> returnToGamePool;
};

} // namespace BrellowEngine
