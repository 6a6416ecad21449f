/*
 * Checks a scene's name, sets up one shared SceneLoader and starts the load, then calls back when
 * the load is over. Clearing and reloading are the same load with fixed arguments. The loader
 * keeps its settings between loads, so each load writes them all before it starts.
 */
#include "engine/boot/DefaultSceneLoader.h"

#include "engine/boot/InitialisationFacade.h"
#include "engine/boot/SceneLoader.h"
#include "engine/ui/screens/ScreenFlowInit.h"

namespace BrellowEngine {
namespace {

constexpr std::string_view LOG_TAG = "[DefaultSceneLoader]";

Handle<SceneLoader> Loader()
{
    static Handle<SceneLoader> instance;
    // The handle is tested on each call, so a loader that has been destroyed is replaced by a new
    // one.
    if (!instance)
        instance = SceneObject::Create("DefaultSceneLoader")->AddComponent<SceneLoader>();
    return instance;
}

bool CheckSceneName(std::string_view sceneName)
{
    if (sceneName.empty()) {
        Log::Error("{} LoadLevel() - sceneName is null or empty", LOG_TAG);
        return false;
    }
    const std::vector<std::string> scenesInBuildSettings = Scenes::Names();
    if (std::ranges::find(scenesInBuildSettings, sceneName) == scenesInBuildSettings.end()) {
        Log::Error(R"({} LoadLevel() - Scene "{}" is not in build settings)", LOG_TAG, sceneName);
        return false;
    }
    return true;
}

bool IsSceneInitialising()
{
    // Existence comes first, so that a game without a facade counts as having nothing to wait for.
    return InitialisationFacade::_pExists() && !InitialisationFacade::_pInstance()->_pHasFinished();
}

} // namespace

bool DefaultSceneLoader::LoadLevel(std::string_view sceneName, bool isAsync, bool isAdditive, bool isReload,
                                   Callback<> onComplete, bool isWaitForSceneInit, bool isIgnoreScreenFlowInit)
{
    if (!CheckSceneName(sceneName))
        return false;

    const Handle<SceneLoader> loader = Loader();
    loader->levelName = sceneName;
    loader->assetbundle = false;
    loader->forceLoadIfAlreadyLoaded = isReload;
    loader->loadAdditively = isAdditive;
    loader->loadAsync = isAsync;

    // Each load asks in its own name: the end of one that this replaces must not withdraw this one's request.
    const auto requester = std::make_shared<Tracked>();
    if (isIgnoreScreenFlowInit)
        ScreenFlowInit::DisableAll(requester.get());
    // The closure shares ownership of the requester, which keeps its address from being reused by
    // another load before this request is withdrawn.
    const auto complete = [requester, isIgnoreScreenFlowInit, onComplete] {
        if (isIgnoreScreenFlowInit)
            ScreenFlowInit::ReenableAll(requester.get());
        onComplete();
    };
    // A failed load also runs the completion, since the request to hold back first screens must be
    // withdrawn either way.
    return loader->AttemptLoadLevel([complete, isWaitForSceneInit](bool success) {
        if (success && isWaitForSceneInit && IsSceneInitialising())
            InitialisationFacade::_pInstance()->_pOnFinished.Add(complete);
        else
            complete();
    });
}

bool DefaultSceneLoader::ClearScene(bool isAsync, Callback<> onComplete)
{
    // The name goes through the same check, so the game needs a scene called "Empty".
    return LoadLevel("Empty", isAsync, false, false, std::move(onComplete));
}

bool DefaultSceneLoader::ReloadLevel(Callback<> onComplete, bool isWaitForSceneInit, bool isIgnoreScreenFlowInit)
{
    return LoadLevel(SceneLoader::_pLastLoadedSceneName(), true, false, true, std::move(onComplete), isWaitForSceneInit,
                     isIgnoreScreenFlowInit);
}

} // namespace BrellowEngine
