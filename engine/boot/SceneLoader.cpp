/*
 * Loads the scene that levelName names, directly or from an asset bundle, and tells a callback
 * whether it worked. AttemptLoadLevel numbers each attempt and picks its path: LoadAtOnce within
 * the call, LoadOverFrames across frames, or LoadFromBundle, which fetches the bundle and then
 * goes on to LoadOverFrames. A newer attempt supersedes an older one, so the routines check
 * IsLatest after waiting and before they ask for a load. FinishLoad records the scene, clears the
 * busy flags and calls the callback.
 */
#include "engine/boot/SceneLoader.h"

#include "engine/boot/download/AssetBundle.h"
#include "engine/boot/download/GlobalDownloadQueue.h"
#include "engine/core/io/FileHelper.h"
#include "platform/base/Files.h"
#include "platform/content/ContentPack.h"

namespace BrellowEngine {
namespace {

constexpr double CLEAR_RESOURCES_SECONDS = 0.1;

/// The packaged bundle of a scene, or else one in the data folder.
std::optional<std::string> FindBundleFile(std::string_view sceneName)
{
    const std::string file = fmt::format("{}/{}{}", SceneLoader::GetPlatformFolder(), sceneName,
                                         DownloadRequest::ASSET_BUNDLE_MOBILE_FILETYPE);
    for (const auto& folder : {ContentPack::Root() / DownloadRequest::PACKAGED_FOLDER, Files::DataFolder()}) {
        if (Files::Exists(folder / file))
            return (folder / file).string();
    }
    return std::nullopt;
}

} // namespace

void SceneLoader::Describe(Type<SceneLoader>& type)
{
    type.Field("levelName", &SceneLoader::levelName);
    type.Field("assetbundle", &SceneLoader::assetbundle);
    type.Field("forceLoadIfAlreadyLoaded", &SceneLoader::forceLoadIfAlreadyLoaded);
    type.Field("loadAdditively", &SceneLoader::loadAdditively);
    type.Field("loadAsync", &SceneLoader::loadAsync);
    type.Field("_isClearResourcesOnLoadComplete", &SceneLoader::_isClearResourcesOnLoadComplete);
    type.Field("_dontDestroyOnLoad", &SceneLoader::_dontDestroyOnLoad);
}

// The list is in order of loading, because FinishLoad moves a scene that is loaded again to the
// end.
std::string SceneLoader::_pLastLoadedSceneName()
{
    return _sLoadedSceneNames.empty() ? "" : _sLoadedSceneNames.back();
}

bool SceneLoader::IsSceneLoaded(std::string_view sceneName)
{
    return std::ranges::find(_sLoadedSceneNames, sceneName) != _sLoadedSceneNames.end();
}

bool SceneLoader::IsSceneLoadedLast(std::string_view sceneName)
{
    return !_sLoadedSceneNames.empty() && _sLoadedSceneNames.back() == sceneName;
}

void SceneLoader::Created()
{
    if (_dontDestroyOnLoad)
        Owner().KeepAcrossScenes();
}

void SceneLoader::Destroyed()
{
    // _sIsLoadingScene would otherwise stay set by a loader that no longer exists.
    if (_isBusy)
        SetBusy(false);
}

void SceneLoader::SetBusy(bool isBusy)
{
    _isBusy = _sIsLoadingScene = isBusy;
}

void SceneLoader::OnStartInitialising()
{
    _initState = InitialisationState::INITIALISING;
    // Success, failure and nothing to load all lead to FINISHED, so a scene that cannot be loaded
    // does not hold up initialisation.
    if (!AttemptLoadLevel({this, [this] { _initState = InitialisationState::FINISHED; }}))
        _initState = InitialisationState::FINISHED;
}

// Returns whether a load was started. Where it returns false, onLoadComplete has already been
// called.
bool SceneLoader::AttemptLoadLevel(Callback<bool> onLoadComplete)
{
    // From here on, an earlier attempt that has not asked for its load yet never will.
    const Attempt attempt{++_attemptCount, levelName, loadAdditively ? ELoadMode::ADDITIVE : ELoadMode::SINGLE};
    // The earlier attempt is still waiting out its frames. It will quit without clearing the
    // flags, so they are cleared for it.
    if (_isBusy && !_hasLoadUnderWay)
        SetBusy(false);
    // The new callback is stored before the old one is told false, because the old one may start
    // yet another attempt. That attempt then answers this callback, and the check below ends this
    // one.
    std::exchange(_onLoadCompleteAction, std::move(onLoadComplete))(false);
    if (!IsLatest(attempt))
        return false;

    // A load under way may be about to replace what is loaded now.
    if (IsSceneLoaded(levelName) && !forceLoadIfAlreadyLoaded && !_hasLoadUnderWay) {
        _onLoadCompleteAction.Take()(true);
        return false;
    }

    if (assetbundle) {
        const std::optional<std::string> path = FindBundleFile(levelName);
        if (path)
            StartRoutine(LoadFromBundle(attempt, *path));
        else
            _onLoadCompleteAction.Take()(false);
        return path.has_value();
    }

    // During another load even a synchronous loader takes the routine, which waits for that load
    // to end, so that two loads of one loader never overlap.
    if (loadAsync || _hasLoadUnderWay)
        StartRoutine(LoadOverFrames(attempt, nullptr));
    else
        LoadAtOnce(attempt);
    return true;
}

Routine SceneLoader::LoadFromBundle(Attempt attempt, std::string path)
{
    const auto request = std::make_shared<DownloadRequest_LocalOnly>();
    request->requestUrl(FileHelper::AddLocalFileUrlScheme(path));
    request->localFilePath = path;
    request->maxBodyBytes = AssetBundle::LARGEST_FILE_BYTES;
    request->SetAssetType(EDownloadAssetType::ASSET_BUNDLE);
    // Without a queue, or when Download gives a negative number, there is nothing to wait for and
    // the attempt ends in failure below.
    if (const auto queue = GlobalDownloadQueue::_pInstance(); queue && queue->Download(request) >= 0)
        co_await Until([request] { return request->_pCurrentStatus() > DownloadStatus::DOWNLOADING; });

    // The stored callback now belongs to a newer attempt and must not be called from here.
    if (!IsLatest(attempt))
        co_return;
    if (request->_pCurrentStatus() == DownloadStatus::SUCCEEDED && request->_pAssetBundle())
        StartRoutine(LoadOverFrames(attempt, request->_pAssetBundle()));
    else
        _onLoadCompleteAction.Take()(false);
}

Routine SceneLoader::LoadOverFrames(Attempt attempt, std::shared_ptr<AssetBundle> bundle)
{
    // Taken before the first wait, like the name and mode in `attempt`, so that later changes to
    // the fields do not affect this load.
    const bool isForced = forceLoadIfAlreadyLoaded;
    SetBusy(true);
    for (int frame = 0; frame < DELAY_FRAMES; ++frame)
        co_await EndOfFrame();
    co_await While([this] { return _hasLoadUnderWay; });
    if (!IsLatest(attempt))
        co_return;
    // The load that was waited for may have brought in this very scene.
    if (IsSceneLoaded(attempt.sceneName) && !isForced) {
        SetBusy(false);
        _onLoadCompleteAction.Take()(true);
        co_return;
    }

    // Set again, since the FinishLoad of a load that was waited for has cleared it.
    SetBusy(true);
    // From here on the load runs to its end and reaches FinishLoad, even if a newer attempt
    // supersedes it.
    _hasLoadUnderWay = true;
    if (bundle)
        bundle->ProvideAsScene(attempt.sceneName);
    levelLoader = Scenes::LoadAsync(attempt.sceneName, attempt.mode);
    co_await levelLoader;

    if (bundle) {
        // The bundle is kept until the load has ended and one more frame has passed.
        co_await EndOfFrame();
        bundle->Unload();
    }
    if (_isClearResourcesOnLoadComplete)
        co_await Seconds(CLEAR_RESOURCES_SECONDS);
    FinishLoad(attempt, !std::exchange(levelLoader, nullptr)->HasFailed());
}

void SceneLoader::LoadAtOnce(const Attempt& attempt)
{
    SetBusy(true);
    _hasLoadUnderWay = true;
    FinishLoad(attempt, Guarded([&] { Scenes::Load(attempt.sceneName, attempt.mode); }));
}

void SceneLoader::FinishLoad(const Attempt& attempt, bool success)
{
    if (success) {
        if (attempt.mode == ELoadMode::SINGLE)
            _sLoadedSceneNames.clear();
        // Removing the name first keeps it in the list once. With A and B loaded, adding A again
        // gives B, A; a single load of C leaves only C.
        std::erase(_sLoadedSceneNames, attempt.sceneName);
        _sLoadedSceneNames.push_back(attempt.sceneName);
    }
    // The flags are cleared before the callback runs, so that it can start the next load at once.
    _hasLoadUnderWay = false;
    SetBusy(false);
    // A superseded load is still recorded above, as its scene is there, but the callback is the
    // newer attempt's.
    if (IsLatest(attempt))
        _onLoadCompleteAction.Take()(success);
}

} // namespace BrellowEngine
