/*
 * Runs a download as a state machine driven once a frame. download picks a place and starts an
 * attempt, and an update object then calls Update, whose CheckAttempt looks for a stall, a failure
 * or a finished response. A finished one is decoded, cached if it came from the network, and
 * passed through postProcessResponse to success. Failures go through RetryOrFail, which repeats
 * the same place or ends in fail. Both success and fail may call download again for another place,
 * so the result callbacks are raised only when no such move is left.
 */
#include "engine/boot/download/DownloadRequest.h"

#include "engine/boot/download/AssetBundle.h"
#include "engine/lifecycle/frame/UpdateForwarder.h"
#include "platform/base/Text.h"
#include "platform/render/Texture.h"

namespace BrellowEngine {
namespace {

constexpr int PROGRESS_STEPS = 100'000;
constexpr int PARTIAL_CONTENT = 206;
/// The size of the picture that some decoders make of a broken file.
constexpr Vec2i PLACEHOLDER_TEXTURE_SIZE{8, 8};

} // namespace

void DownloadRequest::SetAssetType(EDownloadAssetType type)
{
    Log::Info("[DownloadRequest] Asset type expected: {}", EnumName(type));
    _assetTypeExpected = type;
}

void DownloadRequest::Debug(std::string_view message) const
{
    if (doDebug || doVerboseDebug)
        Log::Info("DownloadRequest: {}", message);
}

std::optional<std::string> DownloadRequest::_pResponseString() const
{
    if (!_http)
        return std::nullopt;
    return _http->Succeeded() ? _http->Body() : "";
}

std::string DownloadRequest::_pErrorString() const
{
    // An abort at the deadline may leave the stall timer within its limit, so the ABORTED failure
    // is checked as well.
    if (IsPastStallTimeout() || (_http && _http->Failure() == EHttpFailure::ABORTED))
        return "Download request timed out";
    if (!_refusal.empty())
        return _refusal;
    return _http ? _http->Error() : "";
}

std::string DownloadRequest::_pRequestURLWithFormData() const
{
    std::string url = _requestURL;
    // Fields a=1 and b without a value turn the URL into url?a=1&b= here.
    char separator = '?';
    for (const FormDataEntry& entry : formData)
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), entry.key, entry.value.value_or(""));
    return url;
}

std::optional<std::string> DownloadRequest::FindFormData(std::string_view key,
                                                         std::optional<std::string> defaultValue) const
{
    const auto found = std::ranges::find(formData, key, &FormDataEntry::key);
    // The default stands in only for a missing key; a field that is there without a value is
    // returned as it is.
    return found == formData.end() ? defaultValue : found->value;
}

int DownloadRequest::parseResponseCode(std::string_view statusLine) const
{
    // "HTTP/1.1 404 Not Found" makes four words, of which the second gives 404.
    const std::vector<std::string> words = Text::Split(statusLine, ' ');
    if (words.size() < 3) {
        Debug(fmt::format("invalid response status: {}", Log::Outside(statusLine)));
        return 0;
    }
    const std::optional<int> code = Text::ParseInt(words[1]);
    if (!code)
        Debug("invalid response code: " + Log::Outside(words[1]));
    return code.value_or(0);
}

// Leaves the download location alone, since ReplaceStaleCopy reads it afterwards to learn which
// copy was stale.
void DownloadRequest::ClearDownload()
{
    DestroyUpdateObject();
    hasTriedStreamingAssets = false;
    _hasPreprocessed = false;
    _hasDLDateBeenSet = false;
    _hasBeenDownloaded = false;
    _hasEncounteredFatalError = false;
    // Only forgets the texture, which may belong to the caller by now. Code that still owns it
    // must destroy it first.
    _texture = nullptr;
}

void DownloadRequest::onPreProcessComplete()
{
    // Must be set before the call, or download would send the request back to preProcessRequest
    // without end.
    _hasPreprocessed = true;
    download();
}

void DownloadRequest::download()
{
    if (!_hasPreprocessed) {
        preProcessRequest();
        return;
    }
    Debug("Starting download...");
    // Each pass through here gives the chosen place its own retries, so with 3 allowed a packaged
    // copy can fail four times and the network four times more.
    numAttempts = 0;

    // A packaged copy is not looked for beforehand: it is simply tried, and its failure leads back
    // here with hasTriedStreamingAssets set.
    if (doLocalDownload && (hasLocalFile() || !hasTriedStreamingAssets)) {
        StartLocalAttempt();
        return;
    }
    if (!doRemoteDownload) {
        // REMOTE is the initial value, so a request that may not use the network would otherwise
        // report a place it never asked.
        if (_downloadLocation == DownloadLocation::REMOTE)
            _downloadLocation = DownloadLocation::LOCAL_PERSISTANT;
        Debug("Unable to download local file.");
        _currentStatus = DownloadStatus::FAILED;
        fail();
        return;
    }

    if (doLocalDownload) {
        Debug(fmt::format("File locations [{}] and [{}] were checked for existing asset and none were found.",
                          localFilePath, streamingFilePath));
        Debug(fmt::format("No local copy of asset [{}] exists. Starting download from [{}]", requestName, _requestURL));
    } else {
        Debug(fmt::format("Forcing new download from [{}]", _requestURL));
    }
    StartRemoteAttempt();
}

// Clears what the previous attempt left, so that a retry can't report an older texture, bundle or
// refusal.
void DownloadRequest::BeginAttempt(DownloadLocation location)
{
    _currentStatus = DownloadStatus::DOWNLOADING;
    _downloadLocation = location;
    Destroy(std::exchange(_texture, nullptr));
    _assetBundle = nullptr;
    _refusal.clear();
    _isHopeless = false;
    // With the old progress time still in place, the first check could time the new attempt out at
    // once.
    ResetStallCheck();
    EnsureUpdateObject();
}

void DownloadRequest::StartLocalAttempt()
{
    const bool isCached = hasLocalFile();
    BeginAttempt(isCached ? DownloadLocation::LOCAL_PERSISTANT : DownloadLocation::LOCAL_STREAMING);
    Debug(isCached ? "Downloading local file." : "Downloading local file from streaming assets");

    const std::string url = LocalUrl(localFilePath, streamingFilePath);
    Debug(fmt::format("Downloading from Local file path [{}]", url));
    _http.emplace(HttpOptions{
        .url = url, .allowFiles = true, .maxBodyBytes = maxBodyBytes, .logsMisbehaviour = logsMisbehaviour});
}

void DownloadRequest::StartRemoteAttempt()
{
    BeginAttempt(DownloadLocation::REMOTE);

    HttpOptions options{.url = _requestURL};
    if (!formData.empty()) {
        Url::Fields fields;
        for (const FormDataEntry& entry : formData)
            fields.emplace_back(entry.key, entry.value.value_or(""));
        options = HttpOptions::PostForm(_requestURL, fields);
    } else if (!_postData.empty()) {
        options = HttpOptions::Post(_requestURL, _postData, "application/json");
    }
    // Headers and limits come after the choice of body, because PostForm and Post replace the
    // whole options object.
    for (const auto& [name, value] : formHeaders)
        options.headers[name] = value;
    options.maxBodyBytes = maxBodyBytes;
    options.logsMisbehaviour = logsMisbehaviour;

    _http.emplace(std::move(options));
    Debug(fmt::format("Request sent [{}]", _requestURL));
}

void DownloadRequest::EnsureUpdateObject()
{
    const std::string name = fmt::format("Download [{}]", fileName);
    // A retry finds the object of the attempt before and goes on using it, so there is one updater
    // at a time.
    if (_updateObject) {
        _updateObject->SetName(name);
        return;
    }
    _updateObject = SceneObject::Create(name);
    // The captured pointer keeps the request alive while it works, so every ending has to pass
    // through DestroyUpdateObject to let it go.
    _updateObject->AddComponent<UpdateForwarder>()->OnUpdateFunction = [self = shared_from_this()] { self->Update(); };
}

/// The object holds this request until the frame ends, so callbacks may drop their own references.
void DownloadRequest::DestroyUpdateObject()
{
    // Switched off at once, so that it does not update again while its destruction is pending.
    if (_updateObject)
        _updateObject->SetActive(false);
    Destroy(std::exchange(_updateObject, nullptr));
}

void DownloadRequest::Update()
{
    if (doVerboseDebug)
        Debug(fmt::format("Updating [{}] download using [HttpRequest]. Current status [{}]",
                          EnumName(_downloadLocation), EnumName(_currentStatus)));
    // Polled before the status check, because the stored headers are fetched when the body has
    // already SUCCEEDED.
    if (_headerInfoHttp)
        PollHeaderInfo();
    if (_currentStatus != DownloadStatus::DOWNLOADING)
        return;
    CheckAttempt();
    _pOnUpdateDownload.Raise();
}

void DownloadRequest::ResetStallCheck()
{
    _timeoutTimer = 0;
    _lastBytes = 0;
    _lastProgressTime = Clock::RunningTime();
}

bool DownloadRequest::HasStalled(const HttpRequest& http)
{
    // Movement is counted in whole steps: 0.25 is step 25000, and 0.250004 is still the same step,
    // so it does not restart the stall clock.
    const auto progress = static_cast<int>(http.Progress() * PROGRESS_STEPS);
    const bool hasMoved = progress != std::exchange(_lastBytes, progress);
    if (hasMoved)
        _lastProgressTime = Clock::RunningTime();
    // With the default of 2.5 seconds, progress that last moved at 10.0 fails at the first check
    // after 12.5.
    _timeoutTimer = static_cast<float>(Clock::RunningTime() - _lastProgressTime);

    if (doVerboseDebug && hasMoved)
        Debug(fmt::format("Updating progress [{}%]", progress * 100 / PROGRESS_STEPS));
    else if (doVerboseDebug)
        Debug(fmt::format("Updating timeout [{}/{}]", std::trunc(_timeoutTimer * 10) / 10, _requestTimeout));
    return IsPastStallTimeout();
}

bool DownloadRequest::IsPastDeadline() const
{
    // Only the network has a deadline, so a local copy can still be read after it.
    return _downloadLocation == DownloadLocation::REMOTE && remoteDeadline && Clock::RunningTime() > *remoteDeadline;
}

void DownloadRequest::CheckAttempt()
{
    if (!_http) {
        _currentStatus = DownloadStatus::FAILED;
        Debug("Download became null.");
        fail();
    } else if (HasStalled(*_http) || (!_http->IsDone() && IsPastDeadline())) {
        // The deadline stops only a response still under way; one that is already done when
        // checked is not dropped for it.
        _http->Abort();
        RetryOrFail(fmt::format("Timed out after [{}] seconds.", _requestTimeout));
    } else if (_http->Failed()) {
        // A body past its limit would be as large the next time.
        if (_http->Failure() == EHttpFailure::TOO_LARGE) {
            _refusal = _http->Error();
            _isHopeless = true;
        }
        RetryOrFail(fmt::format("Error [{}]", _http->Error()));
    } else if (_http->IsDone()) {
        CompleteAttempt();
    }
}

void DownloadRequest::CompleteAttempt()
{
    _hasBeenDownloaded = true;
    Debug(fmt::format("Download complete. Response code [{}]", _http->Status()));
    _responseHeaders = _http->Headers();

    // Only an accepted response may replace the cached copy.
    if (const std::string rejection = DecodeResponse(); !rejection.empty()) {
        // The caller owns the texture only after a success, so a decoded but rejected one, such as
        // an 8x8 picture, has to be destroyed here.
        Destroy(std::exchange(_texture, nullptr));
        _refusal = rejection;
        RetryOrFail(rejection);
        return;
    }
    // Copies read locally are not written back. A failed write ends the request without a retry,
    // and ERROR tells it from a failed download.
    if (_downloadLocation == DownloadLocation::REMOTE && !WriteCache()) {
        _hasEncounteredFatalError = true;
        _currentStatus = DownloadStatus::ERROR;
        fail();
        return;
    }
    // Set before the hook, so that Update leaves the finished attempt alone while a subclass takes
    // several frames to examine it.
    _currentStatus = DownloadStatus::SUCCEEDED;
    postProcessResponse();
}

std::string DownloadRequest::DecodeResponse()
{
    if (_http->Status() == PARTIAL_CONTENT)
        return "Download had response code 206 ( partial content )";
    // Runs before any decoding, so a refused body never becomes a bundle or a texture.
    if (refuseBody)
        if (std::string refusal = refuseBody(_http->Body()); !refusal.empty()) {
            // A whole body would hold the same the next time.
            _isHopeless = IsBodyWhole();
            return refusal;
        }

    // An empty body leaves the bundle null without failing the request, so callers must test the
    // pointer.
    if (_assetTypeExpected == EDownloadAssetType::ASSET_BUNDLE && !_http->Body().empty())
        _assetBundle = std::make_shared<AssetBundle>(_http->Body());

    if (_assetTypeExpected == EDownloadAssetType::TEXTURE) {
        _texture = Texture::Decode(_http->Body());
        if (!_texture)
            return "Error [The response is not a picture]";
        if (doFail8x8Textures && _texture->Size() == PLACEHOLDER_TEXTURE_SIZE)
            return "Download had 8x8 pixel texture. Assuming failed/corrupt download.";
    }
    return {};
}

/// A file is read whole, and so is a response that says where its body ends; one that ends only with its connection
/// may have been cut short on the way.
bool DownloadRequest::IsBodyWhole() const
{
    if (_downloadLocation != DownloadLocation::REMOTE || _http->Header("Content-Length"))
        return true;
    const std::optional<std::string> coding = _http->Header("Transfer-Encoding");
    // The header may list several codings in any case; "gzip, Chunked" counts as chunked.
    return coding && Text::ToLower(*coding).find("chunked") != std::string::npos;
}

void DownloadRequest::RetryOrFail(std::string_view reason)
{
    Debug(reason);
    // The count is of retries already made: with a maximum of 3, the attempts at 0, 1 and 2 are
    // followed by another, and the fourth is the last.
    if (_isHopeless || numAttempts >= maxAttempts || IsPastDeadline()) {
        _currentStatus = DownloadStatus::FAILED;
        fail();
        return;
    }
    Debug("Retrying download...");
    ++numAttempts;
    // Starts the same place directly, because going through download would set the count back to 0
    // and retry for ever.
    if (_downloadLocation == DownloadLocation::REMOTE)
        StartRemoteAttempt();
    else
        StartLocalAttempt();
}

void DownloadRequest::success()
{
    const bool isLocal = _downloadLocation != DownloadLocation::REMOTE;
    // The stored headers are needed to judge the copy's age, so they are fetched first, and the
    // flag keeps a later pass from asking again.
    if (isLocal && doLocalHeaderInfo && !_hasCheckedForLocalHeaderInfo) {
        fetchLocalHeaderInfo();
        return;
    }

    parseDownloadTime();
    // Only a local copy can be stale; a response from the network is accepted whatever its
    // lifetime.
    if (isLocal && doUseCacheTimeout && !_pIsCacheInDate()) {
        ReplaceStaleCopy();
        return;
    }
    // Done before the callbacks, since one of them may start the request again, and a later call
    // would destroy the new run's object.
    DestroyUpdateObject();
    onSuccessCallBack.Raise(*this);
    _pOnResult.Raise();
}

void DownloadRequest::ReplaceStaleCopy()
{
    Destroy(_texture);
    // Has to come after the texture is destroyed, as it drops the handle, and before the flags
    // below, as it resets hasTriedStreamingAssets.
    ClearDownload();
    if (_downloadLocation == DownloadLocation::LOCAL_STREAMING) {
        Debug("Streaming assets copy was out of date. Checking persistant location");
        hasTriedStreamingAssets = true;
    } else {
        Debug("Locally cached copy was out of date. Downloading remotely");
        // Turning local reading off rules out the packaged copy too, so the next pass can only use
        // the network.
        doLocalDownload = false;
        doLocalHeaderInfo = false;
    }
    // ClearDownload has also reset the preprocessing flag, so preProcessRequest runs again.
    download();
}

void DownloadRequest::fail()
{
    // A packaged copy that fails is no final result: the next pass tries the remaining places, and
    // subscribers hear nothing yet. The flag makes sure that this happens once a run.
    if (_downloadLocation == DownloadLocation::LOCAL_STREAMING && !hasTriedStreamingAssets) {
        hasTriedStreamingAssets = true;
        download();
        return;
    }
    Debug(fmt::format("Request failed [{}]", _pErrorString()));
    DestroyUpdateObject();
    onFailCallback.Raise(*this);
    _pOnResult.Raise();
}

} // namespace BrellowEngine
