/*
 * Runs the start-up fetch of configuration and texts and checks that the result fits this build.
 * Init loads the built-in configuration, then a chain fetches streams, versions and segments, and
 * last the balancing and text files, whose addresses depend on the version and segment. Each
 * download falls back to its cached copy. A job counter spans the chain, and only when it ends are
 * the data checked and announced, the texts patched and initialisation completed.
 */
#include "engine/boot/RemoteConfigFacade.h"

#include "engine/boot/ForgelBuildInfo.h"
#include "engine/boot/download/GlobalDownloadQueue.h"
#include "engine/core/json/JsonExtensions.h"
#include "engine/lifecycle/flow/JobCounter.h"
#include "engine/lifecycle/prefs/PlayerPrefsUtils.h"
#include "engine/ui/localisation/LocalisationFacade.h"
#include "engine/ui/screens/ScreenFacade.h"
#include "platform/scene/Application.h"

namespace BrellowEngine {
namespace {

// The choices of an installation are stored under these keys, so renaming one loses the stored
// choice.
constexpr std::string_view USE_REMOTE_CONFIG_KEY = "RCM_URC";
constexpr std::string_view USE_REMOTE_TEXT_KEY = "RCM_URT";
constexpr std::string_view USE_SEGMENTATION_KEY = "RCM_USG";
constexpr std::string_view DEFAULT_SEGMENT_ID = "DEFAULT";

int IntMember(const Json& data, std::string_view key, int defaultValue)
{
    int value = 0;
    return Extensions::TryGetIntChildValue(data, key, value) ? value : defaultValue;
}

// Joins with a single slash: "root" and "/versions/v3" give "root/versions/v3". An empty piece
// adds nothing.
void AppendPath(std::string& url, std::string_view piece)
{
    if (!url.ends_with('/') && !piece.empty())
        url += '/';
    url += Text::TrimStart(piece, "/");
}

} // namespace

void RemoteConfigFacade::Describe(Type<RemoteConfigFacade>& type)
{
    type.Field("_clientApiVersion", &RemoteConfigFacade::_clientApiVersion);
    type.Field("_useStaticConfig", &RemoteConfigFacade::_useStaticConfig);
    type.Field("_staticConfigJson", &RemoteConfigFacade::_staticConfigJson);
    type.Field("_remoteFilesServerRoot", &RemoteConfigFacade::_remoteFilesServerRoot);
    type.Field("_networkSeconds", &RemoteConfigFacade::_networkSeconds);
    type.Field("_forceUpdatePopupTemplate", &RemoteConfigFacade::_forceUpdatePopupTemplate);
    type.Field("_streamDataFileName", &RemoteConfigFacade::_streamDataFileName);
    type.Field("_streamFilesSubDir", &RemoteConfigFacade::_streamFilesSubDir);
    type.Field("_defaultStreamId", &RemoteConfigFacade::_defaultStreamId);
    type.Field("_versionDataFileName", &RemoteConfigFacade::_versionDataFileName);
    type.Field("_versionFilesSubDir", &RemoteConfigFacade::_versionFilesSubDir);
    type.Field("_useSegmentation", &RemoteConfigFacade::_useSegmentation);
    type.Field("_segmentDataFileName", &RemoteConfigFacade::_segmentDataFileName);
    type.Field("_segmentFilesSubDir", &RemoteConfigFacade::_segmentFilesSubDir);
    type.Field("_useRemoteConfig", &RemoteConfigFacade::_useRemoteConfig);
    type.Field("_remoteConfigFileName", &RemoteConfigFacade::_remoteConfigFileName);
    type.Field("_useRemoteText", &RemoteConfigFacade::_useRemoteText);
    type.Field("_remoteTextFileName", &RemoteConfigFacade::_remoteTextFileName);
}

void RemoteConfigFacade::Created()
{
    if (_instance) {
        Log::Error("{}Singleton instance already exists", LOG_TAG);
        // The duplicate leaves before it takes `_instance` or registers a page.
        Destroy(&Owner());
        return;
    }
    _instance = this;
    RegisterDebugPage();
}

void RemoteConfigFacade::Destroyed()
{
    // A destroyed duplicate must not clear the pointer to the instance in use.
    if (_instance == this)
        _instance = nullptr;
}

std::string RemoteConfigFacade::RefusalOf(std::string_view text)
{
    // An array such as [1] parses but is still refused, as the sections are looked up by name. A
    // parse error becomes the reason instead of leaving this function.
    try {
        // The whole configuration of the parks holds a few thousand values.
        const Json document = Json::Parse(Text::WithoutByteOrderMark(text), Json::MostValuesFromOutside);
        if (document.IsObject())
            return "";
        return fmt::format("Expected a JSON Object, but found {}", document.KindName());
    } catch (const JsonError& error) {
        return error.what();
    }
}

Json RemoteConfigFacade::GetConfigDataSection(std::string_view sectionID)
{
    return _instance ? _instance->_configData.Get(sectionID) : Json();
}

std::string RemoteConfigFacade::_pCurrentSegmentId() const
{
    // The stored id is kept while segmentation is off, so turning it on again brings the same
    // segment back.
    return _useSegmentation && !_currentSegmentId.empty() ? _currentSegmentId : std::string(DEFAULT_SEGMENT_ID);
}

std::string RemoteConfigFacade::_pSegmentationTestName() const
{
    if (!_useSegmentation)
        return "";
    return _segTestName.empty() ? "TEST" : _segTestName;
}

std::string RemoteConfigFacade::BuildFullConfigID() const
{
    const std::string id = fmt::format("{}-{}-{}", _pCurrentStreamId(), _pCurrentVersionId(), _pCurrentSegmentId());
    // The last part is missing until ProcessConfigData has read the data: "LIVE-0-DEFAULT" at
    // first, for example.
    return _configVersion.empty() ? id : id + "-" + _configVersion;
}

void RemoteConfigFacade::SetUseRemoteConfig(bool value)
{
    _useRemoteConfig = value;
    PlayerPrefsUtils::SetBool(USE_REMOTE_CONFIG_KEY, value);
}

void RemoteConfigFacade::SetUseRemoteText(bool value)
{
    _useRemoteText = value;
    PlayerPrefsUtils::SetBool(USE_REMOTE_TEXT_KEY, value);
}

void RemoteConfigFacade::SetUseSegmentation(bool value)
{
    _useSegmentation = value;
    PlayerPrefsUtils::SetBool(USE_SEGMENTATION_KEY, value);
}

void RemoteConfigFacade::OnStartInitialising()
{
    _initState = InitialisationState::INITIALISING;
    Init({this, [this] {
              // ForceUpdate may have set the flag in ProcessConfigData, which runs before this
              // callback. The state then stays INITIALISING, which holds up the start.
              if (!_isBlockInitQueue)
                  _initState = InitialisationState::FINISHED;
          }});
}

void RemoteConfigFacade::Init(Callback<> onInitComplete)
{
    _initJobs = std::make_shared<JobCounter>([this, onInitComplete] {
        ProcessConfigData();
        ProcessTextData();
        onInitComplete();
    });
    // This job keeps the counter open during the set-up. Its EndJob at the bottom completes the
    // initialisation when nothing is being fetched.
    _initJobs->BeginJob();

    // Loaded before any fetch, so that a downloaded configuration can replace it.
    if (_useStaticConfig && !_staticConfigJson.empty())
        _configData = Extensions::LoadJson(Resources::LoadText(_staticConfigJson).value_or(""));

    // The described values serve as defaults here; a choice stored by the setters wins over them.
    _useRemoteConfig = PlayerPrefsUtils::GetBool(USE_REMOTE_CONFIG_KEY, _useRemoteConfig);
    _useRemoteText = PlayerPrefsUtils::GetBool(USE_REMOTE_TEXT_KEY, _useRemoteText);
    _useSegmentation = PlayerPrefsUtils::GetBool(USE_SEGMENTATION_KEY, _useSegmentation);

    // One moment shared by all the files, not a time for each. With 15 seconds and a start at 3,
    // the limit is 18, so a file requested at 16 has 2 seconds left.
    _networkDeadline = Clock::RunningTime() + _networkSeconds;
    if (_useRemoteConfig || _useRemoteText)
        FetchStreams();
    _initJobs->EndJob();
}

// With version 3, segment "B" and the default folders, "balancing.json" becomes
// "versions/v3/segments/B/balancing.json" below the root. A version of 0 or less, or the segment
// "DEFAULT", adds no folder.
std::string RemoteConfigFacade::GetRemoteFileUrl(std::string_view fileName, bool isSegmentable,
                                                 bool isVersionable) const
{
    if (fileName.empty() || _remoteFilesServerRoot.empty())
        return "";

    std::string url = _remoteFilesServerRoot;
    if (isVersionable && _currentVersionId > 0)
        AppendPath(url, Text::Replace(_versionFilesSubDir, "%VER%", std::to_string(_currentVersionId)));
    // The id is the server's word, and must stay one step of the path.
    if (isSegmentable && _pCurrentSegmentId() != DEFAULT_SEGMENT_ID)
        AppendPath(url, Text::Replace(_segmentFilesSubDir, "%SEG%", Url::Escape(_currentSegmentId)));
    AppendPath(url, fileName);
    return Text::Replace(url, "\\", "/");
}

/// The text is empty when neither the server nor the cache has the file.
void RemoteConfigFacade::DownloadTextFile(const std::string& fileName, const std::string& fileUrl, bool useCachedFile,
                                          Callback<const std::string&> onComplete) const
{
    // The first attempt asks the server and the second only the cache, so a file takes two
    // requests at most.
    std::shared_ptr<DownloadRequest> request;
    if (useCachedFile)
        request = std::make_shared<DownloadRequest_LocalOnly>();
    else
        request = std::make_shared<DownloadRequest_RemoteWCaching>();
    request->requestName = fileName;
    request->requestUrl(fileUrl);
    request->SetAssetType(EDownloadAssetType::TEXT);
    request->remoteDeadline = _networkDeadline;
    request->maxBodyBytes = LARGEST_FILE_BYTES;
    // A network's sign-in page, or a cut body, is a failed fetch, which leaves the cached copy to be used.
    request->refuseBody = RefusalOf;
    request->logsMisbehaviour = false;

    request->onSuccessCallBack.Add([onComplete](DownloadRequest& done) { onComplete(*done._pResponseString()); });
    request->onFailCallback.Add(this, [=, this](DownloadRequest& failed) {
        if (!failed._pRefusal().empty())
            WarnOfRefusal(fileName, failed._pRefusal());
        // A failure of the cached attempt ends the recursion. `onComplete` must still be called,
        // or the job opened in Fetch would stay open.
        if (useCachedFile)
            onComplete("");
        else
            DownloadTextFile(fileName, fileUrl, true, onComplete);
    });
    GlobalDownloadQueue::_pInstance()->Download(request);
}

/// Logs each file once a run: a refused file may be met again at a retry, and again in the cache.
void RemoteConfigFacade::WarnOfRefusal(const std::string& fileName, std::string_view reason)
{
    if (_sRefusedFileNames.insert(fileName).second)
        Log::Warning("{}Refused {}: {}", LOG_TAG, fileName, reason);
}

/// `next` starts its own downloads before this one's job ends, so the counter ends only after the whole chain.
void RemoteConfigFacade::Fetch(const std::string& fileName, bool isSegmentable, bool isVersionable,
                               void (RemoteConfigFacade::*process)(const Json&), Callback<> next)
{
    const std::string url = GetRemoteFileUrl(fileName, isSegmentable, isVersionable);
    // Without an address the file is skipped but the chain goes on. With no server root, every
    // step passes straight through and no download is made.
    if (url.empty()) {
        next();
        return;
    }
    _initJobs->BeginJob();
    DownloadTextFile(fileName, url, false,
                     {this, [this, process, next](const std::string& text) {
                          // An empty text leaves the data as they were. The two calls after this
                          // block run in either case, since a BeginJob without its EndJob would
                          // keep start-up from completing.
                          if (!text.empty())
                              Guarded(
                                  [&] { (this->*process)(Extensions::LoadJson(Text::WithoutByteOrderMark(text))); });
                          next();
                          _initJobs->EndJob();
                      }});
}

void RemoteConfigFacade::FetchStreams()
{
    // Cleared first, so that a failed fetch leaves the list absent rather than stale.
    _streams.reset();
    Fetch(_streamDataFileName, false, false, &RemoteConfigFacade::ProcessStreamData,
          {this, &RemoteConfigFacade::FetchVersions});
}

void RemoteConfigFacade::FetchVersions()
{
    _versions.reset();
    Fetch(_versionDataFileName, false, false, &RemoteConfigFacade::ProcessVersionData,
          {this, &RemoteConfigFacade::FetchSegments});
}

void RemoteConfigFacade::FetchSegments()
{
    _segTestName.clear();
    _segments.reset();
    // This address contains the version folder, so the versions must have been dealt with before.
    Fetch(_segmentDataFileName, false, true, &RemoteConfigFacade::ProcessSegmentData,
          {this, &RemoteConfigFacade::FetchRemoteFiles});
}

// These two downloads run side by side, each under its own job. Their order of arrival does not
// matter, because the data are only stored until the counter ends.
void RemoteConfigFacade::FetchRemoteFiles()
{
    if (_useRemoteConfig)
        Fetch(_remoteConfigFileName, true, true, &RemoteConfigFacade::TakeConfigData, {});
    if (_useRemoteText)
        Fetch(_remoteTextFileName, true, true, &RemoteConfigFacade::TakeTextData, {});
}

// Replaces the whole configuration and merges nothing: a section found only in the built-in one is
// gone afterwards.
void RemoteConfigFacade::TakeConfigData(const Json& data)
{
    // A hotel's log-in page or a cut body must not cost the built-in configuration.
    if (data.IsObject())
        _configData = data;
}

void RemoteConfigFacade::TakeTextData(const Json& data)
{
    _textData = data;
}

void RemoteConfigFacade::ProcessConfigData()
{
    if (_configData) {
        // Members 1 and 4 give "1.4"; a missing member counts as 0.
        _configVersion = fmt::format("{}.{}", IntMember(_configData, "ConfigMajorVersion", 0),
                                     IntMember(_configData, "ConfigMinorVersion", 0));
        // Data that do not fit leave the ready flag unset and the event unraised, so records keep
        // their own values.
        if (!CheckApiVersion() || !CheckMinVersion())
            return;
    }
    // Reached without any configuration too; the sections are then null. The flag is set before
    // the event so that a handler which asks already finds it true.
    _isConfigDataReady = true;
    _OnConfigDataReady.Raise();
}

void RemoteConfigFacade::ProcessTextData() const
{
    // Does not depend on the checks of the configuration: Init calls this even when they failed.
    if (_textData)
        LocalisationFacade::Instance()->ApplyPatch(_textData);
}

bool RemoteConfigFacade::CheckApiVersion()
{
    // The versions must be equal, and data without the member count as 1. A client at 3 with data
    // at 4 is asked to update; a client at 4 with data at 3 goes on without the data.
    const int dataApiVersion = IntMember(_configData, "APIVersion", 1);
    if (dataApiVersion == _clientApiVersion)
        return true;
    Log::Warning("{}OnApiVersionMismatch: client={}, data={}", LOG_TAG, _clientApiVersion, dataApiVersion);
    if (_clientApiVersion < dataApiVersion)
        ForceUpdate();
    return false;
}

bool RemoteConfigFacade::CheckMinVersion()
{
    const int version = Text::ParseInt(ForgelBuildInfo::_pVersion()).value_or(0);
    const int build = Text::ParseInt(ForgelBuildInfo::_pBambooVersion()).value_or(0);
    // A missing limit reads as -1 and is not applied. Each limit counts by itself: with limits 12
    // and 300, version 13 with build 299 is still refused.
    const int minVersion = IntMember(_configData, "AndroidMinVersion", -1);
    const int minBuild = IntMember(_configData, "AndroidMinBuild", -1);
    if ((minVersion < 0 || version >= minVersion) && (minBuild < 0 || build >= minBuild))
        return true;

    Log::Warning("{}OnMinVersionViolation: version={}, minVersion={}, build={}, minBuild={}", LOG_TAG, version,
                 minVersion, build, minBuild);
    ForceUpdate();
    return false;
}

void RemoteConfigFacade::ForceUpdate()
{
    _isBlockInitQueue = true;
    // The popup is made once and kept in a static handle, so a later call, such as one from the
    // debug page, shows the same one.
    if (!_pForceUpdatePopup && _forceUpdatePopupTemplate)
        _pForceUpdatePopup = Facades<ScreenFacade>::Instance()->LoadScreenPrefab(_forceUpdatePopupTemplate);
    if (_pForceUpdatePopup)
        Facades<ScreenFacade>::Instance()->ShowPopupOverlay(_pForceUpdatePopup, {}, Application::RequestQuit);
    else
        Log::Warning("{}No force update popup set", LOG_TAG);
}

} // namespace BrellowEngine
