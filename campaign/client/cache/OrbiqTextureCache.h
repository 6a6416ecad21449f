#pragma once

#include "campaign/client/Flags.h"
#include "campaign/client/Prelude.h"
#include "platform/render/Texture.h"

#include <deque>

namespace VantrixOrbiqSDK {

enum class OrbiqTextureCacheLogFlags {
    None = 0,
    CacheTextureInMemory = 1,
    DestroyTexture = 2,
    ShrinkUsedTextureMemory = 4,
    Everything = 7
};

/// Decoded pictures, shared by URL and counted by reference. They come from memory, else from the disk cache, else
/// from the network. Unused ones stay until memory passes the cache limit; nothing is kept beyond the memory limit,
/// which a picture's header is held to before it is decoded.
class OrbiqTextureCache : public Tracked {
public:
    using Listener = Callback<Handle<Texture>>;

    static constexpr int64_t MB2B = 1024 * 1024;
    /// Loads that run at once; the others wait their turn. Each may hold a whole picture file while it runs.
    static constexpr int MaxConcurrentLoads = 4;

    /// Takes a reference, which a failed load keeps too. A texture in memory is delivered inside the call.
    virtual void GetTextureAsync(const std::string& url, Listener callback);
    /// With `force`, the last release destroys the texture even when there is room for it.
    virtual void ReleaseTexture(const std::string& url, bool force);
    virtual void ReleaseTexture(Handle<Texture> texture, bool force);
    virtual bool IsTextureFromCache(Handle<Texture> texture) const { return _textureInfosByTexture.contains(texture); }
    /// Fills the disk cache only.
    virtual void PreDownloadTexture(const std::string& url);
    /// The disk cache's files that a load reads or writes, and those of the pictures that someone holds.
    std::set<std::string> FilesInUse() const;

    // In bytes.
    int64_t TextureMemoryLimit() const { return _textureMemoryLimit; }
    int64_t TextureCacheMemoryLimit() const { return _textureCacheMemoryLimit; }
    int64_t UsedTextureMemory() const { return _usedTextureMemory; }
    /// Takes the cache limit down with it.
    virtual void SetTextureMemoryLimit(int64_t value);
    /// Throws for a value above the memory limit.
    virtual void SetTextureCacheMemoryLimit(int64_t value);

    /// Destroys textures until no more than that is in use: the least referenced first, and among those the one that
    /// was asked for longest ago. Only `force` touches those that are still referenced.
    virtual void DestroyOldTextures(int64_t maxUsedTextureMemory, bool force);

    virtual std::string GetCurrentMemoryString() const { return GetCurrentMemoryString(_usedTextureMemory); }
    virtual std::string GetCurrentMemoryString(int64_t used) const;

    OrbiqTextureCacheLogFlags LogFlags = OrbiqTextureCacheLogFlags::None;

protected:
    struct TextureInfo {
        void UpdateAccessTimestamp() { AccessTimestamp = Clock::UtcNow().Ticks(); }

        std::string Url;
        std::string Name;
        int64_t TextureMemorySize = 0;
        int64_t AccessTimestamp = 0;
        int RefCount = 0;
        Owned<Platform::Texture> Texture;
    };
    using InfoPtr = std::shared_ptr<TextureInfo>;

    virtual void ReleaseTexture(InfoPtr info, bool force);
    virtual void DestroyTexture(InfoPtr info, bool removeFromAllocatedList);
    virtual void CacheTextureInMemory(const std::string& url, Handle<Texture> texture);

    virtual Routine LoadTextureFromDiskAsync(std::string url, Listener callback);
    virtual Routine DownloadTextureAsync(std::string url, Listener callback);
    virtual bool WriteTextureToCache(const std::string& url, std::string_view bytes);
    virtual void AddTextureDownloadListener(const std::string& url, Listener callback);
    virtual void OnTextureDownloadFinished(const std::string& url, Handle<Texture> texture);

private:
    InfoPtr GetOrCreateTextureInfo(const std::string& url);
    void StartLoadTexture(const std::string& url);
    void StartWaitingLoads();
    Routine LoadTextureAsync(std::string url);
    /// Counts the picture that the header describes before decoding it: none, and one line in the log, for a picture
    /// larger than any that is read or for which the memory limit has no room. Its memory stays reserved until the
    /// load ends.
    Handle<Texture> DecodeTexture(const std::string& url, std::string_view bytes);
    /// Evicts what it must; false, with the error, when the memory limit still has no room for that many bytes.
    bool MakeRoomFor(std::string_view name, Vec2i size, int64_t bytes);
    void EndReservation(const std::string& url);
    void EvictDownTo(int64_t limit);
    void LogIf(OrbiqTextureCacheLogFlags flag, std::string_view text) const;

    int64_t _textureMemoryLimit = 256 * MB2B;
    int64_t _textureCacheMemoryLimit = 128 * MB2B;
    int64_t _usedTextureMemory = 0;

    std::map<std::string, InfoPtr> _textureInfosByUrl;
    std::map<Handle<Texture>, InfoPtr> _textureInfosByTexture;
    /// The entries that hold a texture.
    std::vector<InfoPtr> _allocatedTextureInfoList;
    /// Those that run and those that wait.
    std::map<std::string, Routine> _textureDownloadsByUrl;
    std::map<std::string, std::vector<Listener>> _textureDownloadListenersByUrl;
    std::deque<std::string> _waitingLoads;
    int _runningLoadCount = 0;
    /// The memory of pictures that are decoded, but not yet held.
    std::map<std::string, int64_t> _reservedTextureMemoryByUrl;
    int64_t _reservedTextureMemory = 0;
    /// Loads whose picture was refused, for which nothing more is fetched.
    std::set<std::string> _refusedLoads;
};

} // namespace VantrixOrbiqSDK
