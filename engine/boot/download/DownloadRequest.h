#pragma once

#include "engine/lifecycle/web/WebRequestQueue.h"
#include "engine/savedata/scrambler/FormDataEntry.h"
#include "platform/net/HttpRequest.h"

namespace Platform {
class Texture;
}

namespace BrellowEngine {

class AssetBundle;

enum class DownloadStatus { NOT_DOWNLOADING, DOWNLOADING, FAILED, SUCCEEDED, ERROR };
enum class DownloadLocation { REMOTE, LOCAL_PERSISTANT, LOCAL_STREAMING };
enum class EDownloadAssetType { NONE, TEXT, TEXTURE, ASSET_BUNDLE };

/// Fetches one resource from the first place that has a fresh copy: the cache in the data folder, the content pack, or
/// the network. Beside each cached body lie the response's headers, which say how long it stays fresh.
/// Make it with `std::make_shared`: it keeps itself alive while it works.
class DownloadRequest : public IWebRequest, public std::enable_shared_from_this<DownloadRequest> {
public:
    static constexpr float DEFAULT_TIMEOUT = 2.5f;
    static constexpr int MAX_RETRYS = 3;
    static constexpr std::string_view ASSET_BUNDLE_MOBILE_FILETYPE = ".assetbundle";
    static constexpr std::string_view ASSET_BUNDLE_DEFAULT_FILETYPE = ".bundle";
    /// Where the content pack keeps the copies that ship with the game.
    static constexpr std::string_view PACKAGED_FOLDER = "packaged/";

    /// The URL with its separators as "_"; one too long for a file system ends in a digest of itself instead.
    static std::string GenerateFileNameFromURL(std::string_view url);

    DownloadRequest();

    const std::string& requestUrl() const { return _requestURL; }
    void requestUrl(std::string url);
    const std::string& dataPath() const { return _dataPath; }
    void dataPath(std::string folder);
    void SetAssetType(EDownloadAssetType type);

    void Send() override { download(); }
    std::string ToString() const override { return fileName; }
    /// Readies the request for another run.
    void ClearDownload();

    DownloadStatus _pCurrentStatus() const { return _currentStatus; }
    DownloadLocation _pDownloadLocation() const { return _downloadLocation; }
    bool _pHasBeenDownloaded() const { return _hasBeenDownloaded; }
    bool _pHasEncounteredFatalError() const { return _hasEncounteredFatalError; }
    bool hasLocalFile() const;
    bool hasLocalHeaderFile() const;
    bool hasLocalStreamingFile() const;
    bool hasLocalStreamingHeaderFile() const;

    bool _pHasResponse() const { return _http.has_value(); }
    /// None before the first attempt, and empty until one has succeeded.
    std::optional<std::string> _pResponseString() const;
    /// The caller of a successful request owns its texture.
    Handle<Texture> _pResponseTexture() const { return _texture; }
    const std::shared_ptr<AssetBundle>& _pAssetBundle() const { return _assetBundle; }
    float _pDecimalProgress() const { return _http ? _http->Progress() : 0; }
    /// Empty when nothing has gone wrong on the way.
    std::string _pErrorString() const;
    /// Why the body of the last attempt, which did arrive, was not used: refused, or past `maxBodyBytes`. Empty when
    /// it was used, or when no body came at all (no connection, a time-out, a missing file). Fit to log as it stands:
    /// whatever of the server's it quotes was cut and escaped where the reason was made.
    const std::string& _pRefusal() const { return _refusal; }

    DateTime _pDownloadDate();
    TimeSpan _pCacheTimeout();
    bool _pIsCacheInDate();

    /// For showing only: nothing is escaped.
    std::string _pRequestURLWithFormData() const;
    std::optional<std::string> FindFormData(std::string_view key, std::optional<std::string> defaultValue = {}) const;
    /// The code of an HTTP status line, or 0.
    int parseResponseCode(std::string_view statusLine) const;

    Event<DownloadRequest&> onSuccessCallBack;
    Event<DownloadRequest&> onFailCallback;
    /// Subscribers may rewrite the URL before the file names are made from it.
    Event<std::string&> _pOnParseUrl;
    Event<> _pOnUpdateDownload;

    /// Used in messages only.
    std::string requestName;
    // These three follow the URL.
    std::string fileName;
    std::string localFilePath;
    std::string streamingFilePath;

    /// Form fields, or else a JSON body, make the request a POST.
    std::vector<FormDataEntry> formData;
    std::string _postData;
    HttpHeaders formHeaders;

    bool doRemoteDownload = true;
    bool doLocalDownload = true;
    bool doLocalHeaderInfo = true;
    bool doCacheDownload = true;
    bool doCacheHeaderInfo = true;
    bool doUseCacheTimeout = true;
    bool doFail8x8Textures = false;
    bool doDebug = false;
    bool doVerboseDebug = false;

    /// Why a body cannot be used, or empty when it can. A body that it refuses fails its attempt, from the network or
    /// the cache, and so never replaces the cached copy: a network's sign-in page answers with 200 too. A refused body
    /// that surely arrived whole is not tried again. The reason is logged as it stands, so any of the body that it
    /// quotes goes through `Log::Outside`.
    std::function<std::string(std::string_view body)> refuseBody;

    /// The most that the body may hold, wherever it comes from. A larger one fails its attempt, and is not tried again.
    size_t maxBodyBytes = HttpOptions::DEFAULT_MAX_BODY_BYTES;
    /// Whether such a body is logged, in a warning, as it is met. A caller that logs `_pRefusal` itself turns it off.
    bool logsMisbehaviour = true;
    /// Seconds without progress after which an attempt fails; negative for never.
    float _requestTimeout = DEFAULT_TIMEOUT;
    /// The `Clock::RunningTime` at which the network is given up, however steadily it trickles.
    std::optional<double> remoteDeadline;
    int numAttempts = 0;
    /// Retries, after the first attempt.
    int maxAttempts = MAX_RETRYS;

protected:
    /// A subclass that prepares the request, or examines the response, calls the matching `on...Complete` when done.
    virtual void preProcessRequest() { onPreProcessComplete(); }
    virtual void postProcessResponse() { onPostProcessComplete(); }
    void onPreProcessComplete();
    void onPostProcessComplete() { success(); }
    void FailedExternalVarification() { RetryOrFail("Download has failed external verification."); }

private:
    void RemakeFileNames();
    std::string LocalUrl(const std::string& persistentPath, const std::string& packagedPath) const;
    void Debug(std::string_view message) const;

    void download();
    void BeginAttempt(DownloadLocation location);
    void StartLocalAttempt();
    void StartRemoteAttempt();
    void EnsureUpdateObject();
    void DestroyUpdateObject();

    void Update();
    void ResetStallCheck();
    bool HasStalled(const HttpRequest& http);
    bool IsPastStallTimeout() const { return _requestTimeout >= 0 && _timeoutTimer > _requestTimeout; }
    bool IsPastDeadline() const;
    void CheckAttempt();
    void CompleteAttempt();
    /// Why the response cannot be used; empty when it can.
    std::string DecodeResponse();
    bool IsBodyWhole() const;
    void RetryOrFail(std::string_view reason);
    void success();
    void ReplaceStaleCopy();
    void fail();

    bool EnsureDataFolder() const;
    bool WriteCache() const;
    void fetchLocalHeaderInfo();
    void PollHeaderInfo();
    void ReadHeaderInfo(std::string_view text);
    void parseDownloadTime();

    std::string _dataPath;
    std::string _rawURL;
    std::string _requestURL;
    std::string _persistantHeaderInfoFilePath;
    std::string _streamingHeaderInfoFilePath;
    EDownloadAssetType _assetTypeExpected = EDownloadAssetType::NONE;

    DownloadStatus _currentStatus = DownloadStatus::NOT_DOWNLOADING;
    DownloadLocation _downloadLocation = DownloadLocation::REMOTE;
    std::optional<HttpRequest> _http;
    std::optional<HttpRequest> _headerInfoHttp;
    Handle<SceneObject> _updateObject;
    int _lastBytes = 0;
    /// The `Clock::RunningTime` at which the progress last moved. Real time, so that slow frames, whose capped steps
    /// would add up to less, do not stretch the stall time-out.
    double _lastProgressTime = 0;
    /// The running time since then, as of the last check.
    float _timeoutTimer = 0;
    bool hasTriedStreamingAssets = false;
    bool _hasPreprocessed = false;
    bool _hasBeenDownloaded = false;
    bool _hasEncounteredFatalError = false;
    bool _hasCheckedForLocalHeaderInfo = false;
    std::string _refusal;
    /// The attempt met what another would meet again.
    bool _isHopeless = false;

    HttpHeaders _responseHeaders;
    Handle<Texture> _texture;
    std::shared_ptr<AssetBundle> _assetBundle;
    bool _hasDLDateBeenSet = false;
    DateTime _downloadTime;
    TimeSpan _cacheTimeout;
};

class DownloadRequest_LocalOnly : public DownloadRequest {
public:
    DownloadRequest_LocalOnly() { doRemoteDownload = doCacheDownload = doCacheHeaderInfo = false; }
};

class DownloadRequest_RemoteOnly : public DownloadRequest {
public:
    DownloadRequest_RemoteOnly() { doLocalDownload = doLocalHeaderInfo = doCacheDownload = doCacheHeaderInfo = false; }
};

class DownloadRequest_RemoteWCaching : public DownloadRequest {
public:
    DownloadRequest_RemoteWCaching() { doLocalDownload = doLocalHeaderInfo = false; }
};

} // namespace BrellowEngine
