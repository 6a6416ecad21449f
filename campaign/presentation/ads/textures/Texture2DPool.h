#pragma once

#include "campaign/client/textures/TextureFormat.h"
#include "campaign/presentation/ads/textures/OrbiqInGameAds.h"
#include "platform/base/DateTime.h"

namespace VantrixOrbiqSDK {

/// Provides the ad textures within a memory budget, and keeps those that are given back for the next request of their
/// kind. Memory is in bytes; the allocated memory includes the pooled.
class OrbiqInGameAds::Texture2DPool {
public:
    /// None, and an error in the log, when the budget has no room for it.
    Handle<Texture> Get(int width, int height, TextureFormat format, bool mipChain, bool isReadable);
    /// A texture that is no longer of the kind that it was made for is destroyed.
    void Release(Handle<Texture> tex);
    bool IsCreatedFromPool(Handle<Texture> tex) const { return _createdFromPool.contains(tex); }
    /// Nobody will read its pixels again, which changes its kind.
    void MarkNoLongerReadable(Handle<Texture> tex) { _createdFromPool.at(tex).isReadable = false; }

    int64_t AllocatedMemoryLimit() const { return _allocatedMemoryLimit; }
    int64_t PooledMemoryLimit() const { return _pooledMemoryLimit; }
    int64_t AllocatedMemory() const { return _allocatedMemory; }
    int64_t PooledMemory() const { return _pooledMemory; }
    /// Takes the pooled limit down with it.
    void SetAllocatedMemoryLimit(int64_t value);
    /// While more than this is allocated, pooled textures are destroyed. Throws for a value above the other limit.
    void SetPooledMemoryLimit(int64_t value);
    std::string GetCurrentMemoryString() const;

private:
    static constexpr int64_t Megabyte = 1024 * 1024;

    struct Kind {
        int width;
        int height;
        TextureFormat format;
        bool mipChain;
        bool isReadable;

        auto operator<=>(const Kind&) const = default;
    };
    struct Pool {
        std::vector<Handle<Texture>> Stack;
        /// When the kind was last asked for.
        DateTime LastAccessed;
    };
    struct Creation {
        Kind kind;
        bool isReadable;
    };

    Pool& PoolOf(const Kind& kind);
    /// Destroys pooled textures, of the kind that was asked for longest ago first.
    void EvictDownTo(int64_t limit);
    /// Answers its name.
    std::string DestroyTexture(Handle<Texture> tex);

    int64_t _allocatedMemoryLimit = 256 * Megabyte;
    int64_t _pooledMemoryLimit = 128 * Megabyte;
    int64_t _allocatedMemory = 0;
    int64_t _pooledMemory = 0;
    std::map<Handle<Texture>, Creation> _createdFromPool;
    std::map<Kind, Pool> _poolsDict;
    std::vector<Pool*> _poolsList;
};

} // namespace VantrixOrbiqSDK
