/*
 * Keeps media as files in one folder, within a limit of bytes and one of files. An index of that
 * folder, built from disk at its first use, holds the size and the last use of each file, and
 * writes, touches and deletions keep it current. When a write passes a limit, the files used least
 * recently leave the index at once, while their deletion from disk is spread over frames. `Index`
 * must run before `BytesOnDisk`, because it sets the block size.
 */
#include "campaign/client/cache/OrbiqAssetCache.h"

#include "campaign/client/cache/IOUtils.h"
#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "platform/base/Base64.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/base/Text.h"
#include "platform/scene/Scenes.h"
#include "platform/video/VideoPlayer.h"

namespace VantrixOrbiqSDK {
namespace {

using FileClock = std::filesystem::file_time_type::clock;

/// Stands between a cut name's digest and the end of the name that it keeps. No Base64 holds it, so a cut name is
/// neither one that fits nor one that earlier versions cut, whose files may hold another cookie's media.
constexpr std::string_view CutNameMark = "~";

/// Safe in a file name, and in a URL.
std::string UrlSafeBase64(std::string_view bytes)
{
    // A slash would split the name into folders, and a plus may be read as a space in a URL's
    // query.
    return Text::Replace(Text::Replace(Base64::Encode(bytes), "/", "_"), "+", "-");
}

/// Set by hand, after a write too, because the system stamps a write only to its clock's tick, and two writes within a
/// tick must still keep their order.
FileClock::time_point StampUse(const std::string& path)
{
    const FileClock::time_point now = FileClock::now();
    std::error_code ignored;
    std::filesystem::last_write_time(path, now, ignored);
    return now;
}

} // namespace

void OrbiqAssetCache::GetTexture(const std::string& url, Handle<Texture> defaultTexture, OnTextureGet onGet)
{
    _textureCache.GetTextureAsync(
        url, [url, defaultTexture, onGet](Handle<Texture> texture) { onGet(url, texture ? texture : defaultTexture); });
}

OptionalText OrbiqAssetCache::GetQRCode(const OptionalText& userID, const RewardPtr& reward)
{
    RequireArgument(userID, "userID");
    return _qrCodeCache.GetQrCode(userID, reward);
}

bool OrbiqAssetCache::SaveQRCode(const OptionalText& userID, const RewardPtr& reward, const std::string& qrCode)
{
    RequireArgument(userID, "userID");
    return _qrCodeCache.SaveQrCode(userID, reward, qrCode);
}

const std::string& OrbiqAssetCache::CacheDirectory()
{
    if (_cachePath.empty()) {
        _cachePath = Files::CacheFolder() / "Orbiq";
        // A folder that cannot be made shows up as failed writes, and media is then served from the network.
        std::error_code ignored;
        std::filesystem::create_directories(_cachePath, ignored);
    }
    return _cachePath;
}

std::string OrbiqAssetCache::ReadBytesFromCache(const std::string& path)
{
    return Files::Read(path);
}

std::string OrbiqAssetCache::ReadTextFromCache(const std::string& path)
{
    return Files::ReadText(path);
}

std::string OrbiqAssetCache::ReadTextFromCache(const std::string& path, size_t maxBytes)
{
    return Files::ReadText(path, maxBytes);
}

void OrbiqAssetCache::TouchFileInCache(const std::string& path)
{
    if (const auto file = Index().find(path); file != Index().end())
        file->second.lastUse = StampUse(path);
}

bool OrbiqAssetCache::WriteBytesToCache(const std::string& path, std::string_view bytes)
{
    RequireArgument(!path.empty(), "path");
    if (IsTakenByFolder(path)) {
        // Out of the index too, where the file that the folder replaced may have left it.
        DeleteFileFromCache(path);
        return false;
    }
    // Written before the index changes, so that a write that throws leaves the entry and the total
    // as they were.
    Files::Write(path, bytes);
    // `Index` comes before `BytesOnDisk`, which divides by the block size that it sets. Where this
    // call is the one that builds the index, the scan already finds the new file, and taking
    // `file.bytes` off the total keeps it from counting twice. With blocks of 4096 bytes, a file
    // that grows from 5000 to 9000 bytes goes from 8192 to 12288 in the total.
    CachedFile& file = Index()[path];
    const uintmax_t onDisk = BytesOnDisk(bytes.size());
    _cachedBytes = _cachedBytes - file.bytes + onDisk;
    file = {.bytes = onDisk, .lastUse = StampUse(path)};
    KeepWithinDiskCacheLimit();
    return true;
}

bool OrbiqAssetCache::TryWriteBytesToCache(const std::string& path, std::string_view bytes)
{
    bool written = false;
    Guarded([&] { written = WriteBytesToCache(path, bytes); });
    return written;
}

void OrbiqAssetCache::DeleteFileFromCache(const std::string& path)
{
    IOUtils::DeleteFile(path);
    // Without an index there is nothing to correct: the scan that builds it later no longer finds
    // a deleted file.
    if (!_cachedFiles)
        return;
    if (const auto file = _cachedFiles->find(path); file != _cachedFiles->end()) {
        _cachedBytes -= file->second.bytes;
        _cachedFiles->erase(file);
    }
}

void OrbiqAssetCache::ClearCache()
{
    IOUtils::ClearDirectory(CacheDirectory());
    // Emptied but not reset, so the next use does not scan the folder again. Clearing the waiting
    // names below also lets a running deletion routine come to its end.
    if (_cachedFiles)
        _cachedFiles->clear();
    _cachedBytes = 0;
    _letGoFiles.clear();
}

std::string OrbiqAssetCache::GetQRCodeCacheFilePath(const OptionalText& userId, const RewardPtr& reward)
{
    RequireArgument(userId, "userId");
    RequireArgument(reward, "reward");
    // A missing reward id leaves its place empty, as in "u1__ABC". The redemption code is part of
    // the name, so a new code gets a file of its own.
    return GetCacheFilePath(fmt::format("{}_{}_{}", *userId, reward->id().value_or(""), reward->redemptionCode()),
                            ".qr");
}

std::string OrbiqAssetCache::GetCacheFilePath(const std::string& cookie, const std::string& extension)
{
    const auto [entry, isNew] = _cacheFileNames.try_emplace({cookie, extension});
    if (isNew)
        entry->second = GetCacheFilePath(CacheDirectory(), cookie, extension, DefaultMaxPathLength);
    return entry->second;
}

std::string OrbiqAssetCache::GetCacheFilePath(const std::string& directory, std::string_view cookie,
                                              const std::string& extension, int maxPathLength)
{
    // The 1 is for the separator. A limit of 100, a folder of 40 characters and ".qr" leave 100 -
    // 44 = 56 for the name: a Base64 name of 56 fits whole, and one of 60 is cut to exactly 56.
    const int room = maxPathLength - static_cast<int>(Text::Length(directory) + 1 + Text::Length(extension));
    if (cookie.empty() || room <= 0)
        return {};
    std::string name = UrlSafeBase64(cookie);
    if (std::cmp_greater(name.size(), room)) {
        std::string digest = UrlSafeBase64(Hash::Sha256(cookie));
        digest.erase(digest.find_last_not_of('=') + 1);
        // The digest goes first and tells apart cookies whose names end alike. Where it leaves no
        // room, nothing of the end is kept, and the digest itself is cut to fit.
        const size_t kept = std::max(room - static_cast<int>(digest.size() + CutNameMark.size()), 0);
        name = (digest + std::string(CutNameMark) + name.substr(name.size() - kept)).substr(0, room);
    }
    return std::filesystem::path(directory) / (name + extension);
}

std::map<std::string, OrbiqAssetCache::CachedFile>& OrbiqAssetCache::Index()
{
    if (!_cachedFiles) {
        _cachedFiles.emplace();
        const std::string& folder = CacheDirectory();
        _blockSize = Files::BlockSize(folder);
        std::vector<Files::FileInFolder> found = Files::ListFiles(folder);
        // In order, each goes at the end at once, which a folder of very many files needs.
        std::ranges::sort(found, std::less{}, &Files::FileInFolder::name);
        for (const Files::FileInFolder& each : found) {
            // The last write stands for the last use, since `StampUse` sets it, so the order of
            // use survives a restart.
            const CachedFile file{.bytes = BytesOnDisk(each.bytes), .lastUse = each.lastWrite};
            _cachedFiles->emplace_hint(_cachedFiles->end(), folder + '/' + each.name, file);
            _cachedBytes += file.bytes;
        }
    }
    return *_cachedFiles;
}

uintmax_t OrbiqAssetCache::BytesOnDisk(uintmax_t size)
{
    // Rounds up to whole blocks: with blocks of 4096, 1 byte takes 4096, 4097 bytes take 8192, and
    // an empty file takes none.
    return (size / _blockSize + (size % _blockSize != 0)) * _blockSize;
}

bool OrbiqAssetCache::IsWithinDiskCacheLimit()
{
    return _cachedBytes <= DiskCacheLimit && Index().size() <= DiskCacheFileLimit;
}

void OrbiqAssetCache::KeepWithinDiskCacheLimit()
{
    std::map<std::string, CachedFile>& index = Index();
    if (IsWithinDiskCacheLimit())
        return;

    const std::set<std::string> inUse = FilesInUse();
    using File = std::map<std::string, CachedFile>::iterator;
    std::vector<File> unused;
    for (File file = index.begin(); file != index.end(); ++file)
        if (!inUse.contains(file->first))
            unused.push_back(file);
    std::ranges::sort(unused, std::less{}, [](File file) { return std::tie(file->second.lastUse, file->first); });

    const uintmax_t before = _cachedBytes;
    int letGo = 0;
    for (const File file : unused) {
        if (IsWithinDiskCacheLimit())
            break;
        // Taking one entry out of a map leaves the iterators to the others valid, so the sorted
        // list can still be walked.
        LetGo(file);
        ++letGo;
    }
    // Files in use are never let go, so they alone may hold the cache above its limits until a
    // later write tries again.
    if (letGo == 0)
        return;
    Log::Info("The media cache deletes the {} files used least recently ({} MB) to keep within its {} MB and {} files.",
              letGo, (before - _cachedBytes) >> 20, DiskCacheLimit >> 20, DiskCacheFileLimit);
    DeleteSomeLetGoFiles();
    // A routine that still runs needs no second one: it works until the list is empty, and so
    // takes the names just added.
    if (!_letGoFiles.empty() && !_deletingLetGoFiles.IsRunning()) {
        _deletingLetGoFiles = DeleteLetGoFilesOverFrames();
        const Handle<OrbiqConnectInternal> connection = OrbiqConnectInternal::baseInstance;
        _deletingLetGoFiles.Start(connection ? connection.Get() : nullptr);
    }
}

void OrbiqAssetCache::LetGo(std::map<std::string, CachedFile>::iterator file)
{
    // The size is read first, because the extracted entry is gone after the next statement.
    _cachedBytes -= file->second.bytes;
    _letGoFiles.push_back(std::move(Index().extract(file).key()));
}

void OrbiqAssetCache::DeleteSomeLetGoFiles()
{
    for (int deleted = 0; deleted < FilesDeletedAtOnce && !_letGoFiles.empty(); ++deleted) {
        // One written again since is in the index once more.
        if (!Index().contains(_letGoFiles.front()))
            IOUtils::DeleteFile(_letGoFiles.front());
        _letGoFiles.pop_front();
    }
}

Routine OrbiqAssetCache::DeleteLetGoFilesOverFrames()
{
    while (!_letGoFiles.empty()) {
        // Waiting first keeps this batch out of the frame in which `KeepWithinDiskCacheLimit`
        // deleted one itself.
        co_await NextFrame();
        DeleteSomeLetGoFiles();
    }
}

std::set<std::string> OrbiqAssetCache::FilesInUse()
{
    std::set<std::string> paths;
    if (const auto connection = OrbiqConnectInternal::baseInstance; connection && connection->assetCache) {
        paths = connection->assetCache->_textureCache.FilesInUse();
        paths.merge(connection->assetCache->_videoCache.FilesInUse());
    }
    // A player reads its file again whenever it is prepared.
    for (const Handle<VideoPlayer>& player : Scenes::FindComponents<VideoPlayer>(EInactive::INCLUDE))
        paths.insert(player->url);
    return paths;
}

bool OrbiqAssetCache::IsTakenByFolder(const std::string& path)
{
    std::error_code ignored;
    if (!std::filesystem::is_directory(path, ignored))
        return false;
    // The set remembers the paths already told of, so that repeated writes to one path log a
    // single warning.
    if (_pathsTakenByFolders.insert(path).second)
        Log::Warning("{} is a folder, where the media cache would keep a file; that media is not kept on disk.", path);
    return true;
}

} // namespace VantrixOrbiqSDK
