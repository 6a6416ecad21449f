#pragma once

#include "campaign/client/cache/OrbiqQrCodeCache.h"
#include "campaign/client/cache/OrbiqTextureCache.h"
#include "campaign/client/cache/OrbiqVideoCache.h"

namespace VantrixOrbiqSDK {

/// The one way to the campaigns' pictures, videos and QR codes. Its class-wide part is the disk cache under all three:
/// a folder, a rule that names files, and an index of them that is read once.
///
/// A server may name new media at every start, so the folder is kept within `DiskCacheLimit` and
/// `DiskCacheFileLimit`: at start and after each write, the files used least recently go until it fits. A file's time
/// of change on disk is its last use, so that the order outlives the process. A file in use stays, even past the
/// limits: one being read or written by a load that runs, the file of a picture that someone holds, and the file that
/// a live video player is to play.
class OrbiqAssetCache {
public:
    using OnTextureGet = Callback<const std::string& /*url*/, Handle<Texture>>;
    /// The path is empty when the video could not be fetched or stored.
    using OnVideoGet = OrbiqVideoCache::OnGetVideo;

    /// Of a whole path.
    static constexpr int DefaultMaxPathLength = 255;
    /// In bytes of the disk, of all the files of the cache folder. Each file counts the whole blocks that it takes.
    static constexpr uintmax_t DiskCacheLimit = uintmax_t{256} << 20;
    /// Of the cache folder. A showcase of 150 prizes with a picture and a video each, its campaigns' four pictures and
    /// videos, the boards' creatives and a QR code for each prize won come to some 400 files, so this keeps what a few
    /// starts have shown, while a start still lists the folder within milliseconds.
    static constexpr size_t DiskCacheFileLimit = 2000;
    /// Of those that the limits let go, in one go or in a frame. Some disks take a quarter of a millisecond for each.
    static constexpr int FilesDeletedAtOnce = 16;

    /// What the index knows of a file.
    struct CachedFile {
        /// Of the disk, in whole blocks.
        uintmax_t bytes = 0;
        std::filesystem::file_time_type lastUse;
    };

    /// Keeps the disk cache within its limit, as files left by earlier starts may pass it.
    OrbiqAssetCache() { KeepWithinDiskCacheLimit(); }
    virtual ~OrbiqAssetCache() = default;

    /// Takes a reference, even without a callback and even when the load fails.
    virtual void GetTexture(const std::string& url, Handle<Texture> defaultTexture, OnTextureGet onGet);
    virtual void PreDownloadTexture(const std::string& url) { _textureCache.PreDownloadTexture(url); }
    virtual void GetVideoURL(const std::string& url, OnVideoGet onGet)
    {
        _videoCache.GetVideoAsync(url, std::move(onGet));
    }
    virtual OptionalText GetQRCode(const OptionalText& userID, const RewardPtr& reward);
    virtual bool SaveQRCode(const OptionalText& userID, const RewardPtr& reward, const std::string& qrCode);

    virtual void SetTextureMemoryCapacity(int64_t bytes) { TextureMemoryLimit(bytes); }
    virtual void ReleaseTexture(const std::string& url, bool force) { _textureCache.ReleaseTexture(url, force); }
    virtual void ReleaseTexture(Handle<Texture> texture, bool force) { _textureCache.ReleaseTexture(texture, force); }
    virtual bool IsTextureFromCache(Handle<Texture> texture) const { return _textureCache.IsTextureFromCache(texture); }

    OrbiqTextureCacheLogFlags TextureCacheLogFlags() const { return _textureCache.LogFlags; }
    void TextureCacheLogFlags(OrbiqTextureCacheLogFlags flags) { _textureCache.LogFlags = flags; }
    int64_t TextureMemoryLimit() const { return _textureCache.TextureMemoryLimit(); }
    void TextureMemoryLimit(int64_t bytes) { _textureCache.SetTextureMemoryLimit(bytes); }
    int64_t TextureCacheMemoryLimit() const { return _textureCache.TextureCacheMemoryLimit(); }
    void TextureCacheMemoryLimit(int64_t bytes) { _textureCache.SetTextureCacheMemoryLimit(bytes); }
    int64_t UsedTextureMemory() const { return _textureCache.UsedTextureMemory(); }

    // The disk cache. An empty path stands for none, and is never in the cache.

    static const std::string& CacheDirectory();
    /// By full path.
    static const std::map<std::string, CachedFile>& CachedFiles() { return Index(); }
    /// Asks the index, not the disk.
    static bool FileExistsInCache(const std::string& path) { return Index().contains(path); }
    /// Makes it the file used last, for one that was found in the cache and read.
    static void TouchFileInCache(const std::string& path);

    // These throw when the disk fails. A file is replaced whole or not at all.
    static std::string ReadBytesFromCache(const std::string& path);
    static std::string ReadTextFromCache(const std::string& path);
    /// No more than the first `maxBytes` of the text.
    static std::string ReadTextFromCache(const std::string& path, size_t maxBytes);
    /// False when a folder stands where the file would be: that entry is missing, and stays so.
    static bool WriteBytesToCache(const std::string& path, std::string_view bytes);
    static bool WriteTextToCache(const std::string& path, std::string_view text)
    {
        return WriteBytesToCache(path, text);
    }
    /// For a cache that goes on without the file: a failure is logged, and gives false.
    static bool TryWriteBytesToCache(const std::string& path, std::string_view bytes);

    static void DeleteFileFromCache(const std::string& path);
    static void DeleteTextureFromDiskCache(const std::string& url)
    {
        DeleteFileFromCache(GetTextureCacheFilePath(url));
    }
    static void DeleteVideoFromDiskCache(const std::string& url) { DeleteFileFromCache(GetVideoCacheFilePath(url)); }
    /// Textures in memory stay.
    static void ClearCache();

    static std::string GetTextureCacheFilePath(const std::string& url) { return GetCacheFilePath(url, ""); }
    static std::string GetVideoCacheFilePath(const std::string& url) { return GetCacheFilePath(url, ".mov"); }
    static std::string GetQRCodeCacheFilePath(const OptionalText& userId, const RewardPtr& reward);
    static std::string GetCacheFilePath(const std::string& cookie, const std::string& extension);
    /// The name is the cookie in URL-safe Base64 while it fits, as the caches on players' devices have it. A longer one
    /// gives way to the SHA-256 digest of the whole cookie in the same Base64, a "~" and as much of the name's end as
    /// the room leaves: it fills the room, and two cookies share a file only if their digests do. A room too small for
    /// the digest keeps the digest's start.
    static std::string GetCacheFilePath(const std::string& directory, std::string_view cookie,
                                        const std::string& extension, int maxPathLength);

private:
    static std::map<std::string, CachedFile>& Index();
    static void KeepWithinDiskCacheLimit();
    static bool IsWithinDiskCacheLimit();
    /// Out of the index at once. Off the disk soon: a folder left with very many files takes minutes to empty, which
    /// would otherwise hold up the start.
    static void LetGo(std::map<std::string, CachedFile>::iterator file);
    static void DeleteSomeLetGoFiles();
    static Routine DeleteLetGoFilesOverFrames();
    /// What a file of that size takes of the folder's disk.
    static uintmax_t BytesOnDisk(uintmax_t size);
    /// The paths of the files that must stay.
    static std::set<std::string> FilesInUse();
    /// Says so once for each path.
    static bool IsTakenByFolder(const std::string& path);

    inline static std::string _cachePath;
    /// By cookie and extension.
    inline static std::map<std::pair<std::string, std::string>, std::string> _cacheFileNames;
    inline static std::optional<std::map<std::string, CachedFile>> _cachedFiles;
    /// Of the disk, of all the files that the index holds.
    inline static uintmax_t _cachedBytes = 0;
    /// Of the folder's file system, found when the index is built.
    inline static uintmax_t _blockSize = 1;
    inline static std::set<std::string> _pathsTakenByFolders;
    /// On disk still, and out of the index, the one used longest ago first.
    inline static std::deque<std::string> _letGoFiles;
    inline static Routine _deletingLetGoFiles;

    OrbiqTextureCache _textureCache;
    OrbiqVideoCache _videoCache;
    OrbiqQrCodeCache _qrCodeCache;
};

} // namespace VantrixOrbiqSDK
