// Where a download's copies lie, how they are written, and how long they stay fresh.

#include "engine/boot/download/CacheHeaderInfo.h"
#include "engine/boot/download/DownloadRequest.h"
#include "engine/core/io/FileHelper.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/base/Text.h"
#include "platform/content/ContentPack.h"

namespace BrellowEngine {
namespace {

constexpr auto DATE_KEY = "DATE";
constexpr auto CACHE_CONTROL_KEY = "CACHE-CONTROL";
constexpr std::string_view URL_FILENAME_PARTS_TO_REPLACE[] = {"://", ".", "/", "?", "&", "="};
constexpr std::string_view URL_FILENAME_REPLACEMENT = "_";
constexpr std::string_view HEADER_INFO_SUFFIX = "_headerInfo.txt";
/// File systems take names of up to 255 bytes, and the header file's name adds its suffix to the body's.
constexpr size_t MAX_FILE_NAME_LENGTH = 255 - HEADER_INFO_SUFFIX.size();

// Turns an exception from the write into a log entry and `false`, so that `WriteCache` can stop on
// a plain return value. `what` only names the content in the log.
bool TryWrite(const std::string& path, std::string_view bytes, std::string_view what)
{
    try {
        Files::Write(path, bytes);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Failed to write {} to file! Error [{}]", Log::Outside(what), Log::Outside(error.what()));
        return false;
    }
}

} // namespace

DownloadRequest::DownloadRequest()
{
    dataPath(Files::DataFolder().string());
}

std::string DownloadRequest::GenerateFileNameFromURL(std::string_view url)
{
    std::string name(url);
    for (const std::string_view piece : URL_FILENAME_PARTS_TO_REPLACE)
        name = Text::Replace(name, piece, URL_FILENAME_REPLACEMENT);
    if (name.size() <= MAX_FILE_NAME_LENGTH)
        return name;

    // A name that is too long keeps its start, for whoever looks into the folder, and ends in the digest of the whole
    // name, which keeps it apart from the others. The cut falls between two characters.
    const std::string digest = Hash::Sha256Hex(name);
    // The suffix has 15 characters, so a name may have 240. The digest takes 64 and the separator
    // 1, which leaves 175 bytes of the readable start. With the suffix added, the header file's
    // name comes to exactly 255.
    size_t kept = MAX_FILE_NAME_LENGTH - URL_FILENAME_REPLACEMENT.size() - digest.size();
    // In UTF-8 the bytes after a character's first all have 10 as their top two bits. The test
    // looks at the first byte to be dropped and steps back until that byte begins a character.
    while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
        --kept;
    return name.substr(0, kept) + std::string(URL_FILENAME_REPLACEMENT) + digest;
}

void DownloadRequest::requestUrl(std::string url)
{
    // `std::exchange` stores the new URL and gives back the old one, so the names are remade, and
    // `_pOnParseUrl` raised, only when the URL really changes.
    if (std::exchange(_rawURL, url) != url)
        RemakeFileNames();
}

void DownloadRequest::dataPath(std::string folder)
{
    // The paths are built by plain concatenation, so the folder must end in a slash. Adding it
    // before the comparison also makes "a/b" and "a/b/" count as the same folder.
    if (!folder.ends_with('/'))
        folder += '/';
    if (std::exchange(_dataPath, folder) != folder)
        RemakeFileNames();
}

void DownloadRequest::RemakeFileNames()
{
    // Each remake starts again from the raw URL, so replacements made for an earlier folder or URL
    // do not pile up. The four paths below all derive from `fileName` and have to change together.
    _requestURL = _rawURL;
    _pOnParseUrl.Raise(_requestURL);
    _requestURL = Text::Replace(_requestURL, ASSET_BUNDLE_DEFAULT_FILETYPE, ASSET_BUNDLE_MOBILE_FILETYPE);

    // The name is taken after the file type is replaced, so a copy is filed under the address as
    // it stands after that replacement.
    fileName = GenerateFileNameFromURL(_requestURL);
    localFilePath = _dataPath + fileName;
    streamingFilePath = std::string(PACKAGED_FOLDER) + fileName;
    _persistantHeaderInfoFilePath = localFilePath + std::string(HEADER_INFO_SUFFIX);
    _streamingHeaderInfoFilePath = streamingFilePath + std::string(HEADER_INFO_SUFFIX);
}

// Chooses between the two copies by `_downloadLocation`: packaged content for `LOCAL_STREAMING`,
// the data folder for any other value. The data folder's path is made absolute first, because a
// file URL has no working directory to be relative to.
std::string DownloadRequest::LocalUrl(const std::string& persistentPath, const std::string& packagedPath) const
{
    if (_downloadLocation == DownloadLocation::LOCAL_STREAMING)
        return "content://" + packagedPath;
    return FileHelper::AddLocalFileUrlScheme(std::filesystem::absolute(persistentPath).string());
}

bool DownloadRequest::hasLocalFile() const
{
    return Files::Exists(localFilePath);
}

bool DownloadRequest::hasLocalHeaderFile() const
{
    return Files::Exists(_persistantHeaderInfoFilePath);
}

// Packaged copies are asked for through `ContentPack`, while those in the data folder are ordinary
// files.
bool DownloadRequest::hasLocalStreamingFile() const
{
    return ContentPack::Exists(streamingFilePath);
}

bool DownloadRequest::hasLocalStreamingHeaderFile() const
{
    return ContentPack::Exists(_streamingHeaderInfoFilePath);
}

bool DownloadRequest::EnsureDataFolder() const
{
    std::error_code error;
    if (std::filesystem::is_directory(_dataPath, error))
        return true;
    Debug(fmt::format("Directory [{}] did not exist, attempting to Create.", _dataPath));
    // The result is judged by `error`, not by the return value, which is also false when the
    // folder already exists. The overloads that take an error code report file system failures
    // there instead of throwing.
    std::filesystem::create_directories(_dataPath, error);
    if (error)
        Log::Error("Failed to Create directory, EXEPTION: {}", error.message());
    return !error;
}

// The body goes first, and a failure there ends the method, so no new header file is written
// beside a body that could not be saved. With both flags off there is nothing to do, and that
// counts as success.
bool DownloadRequest::WriteCache() const
{
    if (doCacheDownload) {
        Debug(fmt::format("Download complete. Writing download to file [{}]", localFilePath));
        if (!EnsureDataFolder() || !TryWrite(localFilePath, _http->Body(), fmt::format("download [{}]", requestName)))
            return false;
    }
    if (!doCacheHeaderInfo)
        return true;
    Debug(fmt::format("Header info save location [{}]", _persistantHeaderInfoFilePath));
    return EnsureDataFolder() &&
           TryWrite(_persistantHeaderInfoFilePath, CacheHeaderInfo::Format(_responseHeaders), "header info");
}

void DownloadRequest::fetchLocalHeaderInfo()
{
    // Set before the outcome is known: it records that the look-up was made, not that a header
    // file was found.
    _hasCheckedForLocalHeaderInfo = true;
    ResetStallCheck();
    EnsureUpdateObject();
    const std::string url = LocalUrl(_persistantHeaderInfoFilePath, _streamingHeaderInfoFilePath);
    Debug(fmt::format("Fetching local header info from [{}]", url));
    _headerInfoHttp.emplace(HttpOptions{.url = url, .allowFiles = true});
}

// Does nothing while the fetch is still running. Failure, an empty file and a stall all end in
// `success()` just as a good read does, because the header info is an extra without which the
// download still counts.
void DownloadRequest::PollHeaderInfo()
{
    if (_headerInfoHttp->Failed())
        Debug(fmt::format("local header file download failed. Error [{}]", _headerInfoHttp->Error()));
    else if (_headerInfoHttp->IsDone())
        ReadHeaderInfo(_headerInfoHttp->Body());
    else if (HasStalled(*_headerInfoHttp))
        Debug("local header file download failed. Timed out.");
    else
        return;

    // Must come after `ReadHeaderInfo`, which works on a view of the text this request delivered.
    _headerInfoHttp.reset();
    DestroyUpdateObject();
    success();
}

void DownloadRequest::ReadHeaderInfo(std::string_view text)
{
    if (text.empty()) {
        Debug("local header file download succeeded but was empty!");
        return;
    }
    Debug(fmt::format("Local header file downloaded. [{}]", Text::Join(Text::SplitAny(text, "\r\n\t{}"), "")));

    // `Parse` runs once, in the loop's initialiser. The loop only logs one line for each mismatch
    // it counted.
    for (int mismatches = CacheHeaderInfo::Parse(text, _responseHeaders); mismatches > 0; --mismatches)
        Debug("Header key-value pair mismatch.");
}

// Until the download has succeeded this leaves the flag unset, so the getters try again at their
// next call. After that the headers are read once and the results kept.
void DownloadRequest::parseDownloadTime()
{
    if (_currentStatus != DownloadStatus::SUCCEEDED)
        return;
    _hasDLDateBeenSet = true;

    const auto date = _responseHeaders.find(DATE_KEY);
    const auto utcDate = date == _responseHeaders.end() ? std::nullopt : DateTime::Parse(date->second);
    // The header's time is converted to local time because `_pIsCacheInDate` compares it with
    // `Clock::Now()`. Without a readable date, the moment of this first parse stands in for it.
    _downloadTime = utcDate ? utcDate->ToLocal() : Clock::Now();

    const auto cacheControl = _responseHeaders.find(CACHE_CONTROL_KEY);
    if (cacheControl == _responseHeaders.end()) {
        _cacheTimeout = TimeSpan::Zero();
        doUseCacheTimeout = false;
    } else {
        _cacheTimeout = TimeSpan::FromSeconds(CacheHeaderInfo::MaxAgeSeconds(cacheControl->second));
    }
}

DateTime DownloadRequest::_pDownloadDate()
{
    if (!_hasDLDateBeenSet)
        parseDownloadTime();
    return _downloadTime;
}

TimeSpan DownloadRequest::_pCacheTimeout()
{
    if (!_hasDLDateBeenSet)
        parseDownloadTime();
    return _cacheTimeout;
}

// A zero timeout is never in date. With a download at 12:00 and a timeout of 3600 seconds, the
// copy is in date at 12:59 and no longer at 13:00, since the comparison is strict.
bool DownloadRequest::_pIsCacheInDate()
{
    return _pCacheTimeout() > TimeSpan::Zero() && Clock::Now() < _pDownloadDate() + _pCacheTimeout();
}

} // namespace BrellowEngine
