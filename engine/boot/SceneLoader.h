#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "platform/scene/Scenes.h"

namespace BrellowEngine {

class AssetBundle;

/// Loads the scene that its settings name, on request or as a start-up job, and remembers what has been loaded.
class SceneLoader : public Component, public InitialisationProxy::ITarget {
public:
    /// Frames that pass before an asynchronous load, so that a loading screen is drawn first.
    static constexpr int DELAY_FRAMES = 2;

    static void Describe(Type<SceneLoader>& type);

    /// Empty before the first load.
    static std::string _pLastLoadedSceneName();
    static bool IsSceneLoaded(std::string_view sceneName);
    static bool IsSceneLoadedLast(std::string_view sceneName);
    static bool _pIsLoadingScene() { return _sIsLoadingScene; }
    static std::string GetPlatformFolder() { return "Android"; }

    /// True when a load was started. The callback gets false when the load fails or a later attempt replaces it.
    bool AttemptLoadLevel(Callback<bool> onLoadComplete = {});
    bool isLoading() const { return levelLoader && !levelLoader->IsDone(); }
    float _pLoadingProgress() const { return levelLoader ? levelLoader->Progress() : 0; }
    void UpdateLoadingFeedback() {}

    void OnStartInitialising() override;

    std::string levelName;
    bool assetbundle = false;
    bool forceLoadIfAlreadyLoaded = false;
    bool loadAdditively = false;
    bool loadAsync = true;

private:
    /// The settings as they were at one attempt.
    struct Attempt {
        int number;
        std::string sceneName;
        ELoadMode mode;
    };

    void Created() override;
    void Destroyed() override;

    bool IsLatest(const Attempt& attempt) const { return attempt.number == _attemptCount; }
    Routine LoadFromBundle(Attempt attempt, std::string path);
    Routine LoadOverFrames(Attempt attempt, std::shared_ptr<AssetBundle> bundle);
    void LoadAtOnce(const Attempt& attempt);
    void SetBusy(bool isBusy);
    void FinishLoad(const Attempt& attempt, bool success);

    /// The scenes loaded through any loader, the most recent last.
    inline static std::vector<std::string> _sLoadedSceneNames;
    inline static bool _sIsLoadingScene = false;

    /// Assets are freed by their owners, so this only adds the pause that a clean-up would take.
    bool _isClearResourcesOnLoadComplete = false;
    bool _dontDestroyOnLoad = true;
    std::shared_ptr<SceneLoad> levelLoader;
    Callback<bool> _onLoadCompleteAction;
    int _attemptCount = 0;
    bool _isBusy = false;
    /// A load has been asked for, and can no longer be called off.
    bool _hasLoadUnderWay = false;
};

} // namespace BrellowEngine
