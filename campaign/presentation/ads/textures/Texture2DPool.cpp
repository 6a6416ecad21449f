/*
 * Hands out textures against a memory budget and keeps returned ones on a stack for each kind. Get
 * reuses a texture of exactly the kind asked for, or evicts idle ones and creates a new one;
 * Release puts a texture back on its stack or destroys it. The allocated count covers textures in
 * use and idle ones, the pooled count only the idle, and both must move together with the stacks
 * and _createdFromPool.
 */
#include "campaign/presentation/ads/textures/Texture2DPool.h"

#include "campaign/client/textures/TextureUtils.h"
#include "platform/base/Clock.h"

namespace VantrixOrbiqSDK {

using TextureUtils::B2MB;
using TextureUtils::GetTextureMemorySize;

Handle<Texture> OrbiqInGameAds::Texture2DPool::Get(int width, int height, TextureFormat format, bool mipChain,
                                                   bool isReadable)
{
    const Kind kind{width, height, format, mipChain, isReadable};
    Pool& pool = PoolOf(kind);
    pool.LastAccessed = Clock::UtcNow();
    const int64_t size = GetTextureMemorySize(width, height, format, mipChain);

    if (!pool.Stack.empty()) {
        // Only the pooled count falls, since the texture stayed allocated. Nothing here clears it,
        // so it may still hold its former picture.
        const Handle<Texture> pooled = pool.Stack.back();
        pool.Stack.pop_back();
        _pooledMemory -= size;
        if (LogDebug)
            Log::Info("Using pooled texture ({0}x{1}, isReadable:{2})", width, height, isReadable);
        return pooled;
    }

    // Idle textures make room first. If the budget check below still fails, none is left to
    // destroy.
    EvictDownTo(_pooledMemoryLimit - size);
    if (_allocatedMemory > _allocatedMemoryLimit - size) {
        Log::Error("Failed to allocate {0}x{1} texture. Texture size {2} MB exceeds maximum memory limit. {3}.", width,
                   height, B2MB(size), GetCurrentMemoryString());
        return nullptr;
    }

    const auto created = Asset::Create<Texture>(width, height);
    created->SetHasMipmaps(mipChain);
    _allocatedMemory += size;
    _createdFromPool.emplace(created, Creation{kind, isReadable});
    if (LogDebug)
        Log::Info("Created new texture ({0}x{1}, isReadable:{2}) {3}", width, height, isReadable,
                  GetCurrentMemoryString());
    return created;
}

void OrbiqInGameAds::Texture2DPool::Release(Handle<Texture> tex)
{
    // Throws for a texture that the pool did not create, so IsCreatedFromPool has to be asked
    // first.
    const Creation creation = _createdFromPool.at(tex);
    // MarkNoLongerReadable changes the flag beside creation.kind, not the one inside it, so such a
    // texture differs from its kind here and is destroyed.
    const Kind kind{tex->Width(), tex->Height(), creation.kind.format, tex->MipmapCount() > 1, creation.isReadable};
    if (kind == creation.kind) {
        _pooledMemory += GetTextureMemorySize(kind.width, kind.height, kind.format, kind.mipChain);
        PoolOf(kind).Stack.push_back(tex);
    } else {
        const std::string name = DestroyTexture(tex);
        if (LogDebug)
            Log::Info("Destroyed '{}' as it was modified and would likely not get reused. {}", name,
                      GetCurrentMemoryString());
    }
    // The limit is held against all allocated memory: at 128 MB, with 120 MB in use and 16 MB just
    // returned, the returned texture goes.
    EvictDownTo(_pooledMemoryLimit);
}

void OrbiqInGameAds::Texture2DPool::SetAllocatedMemoryLimit(int64_t value)
{
    _allocatedMemoryLimit = value;
    // Keeps the pooled limit from exceeding the allocated one. A value between the two, such as
    // 200 MB between 128 and 256, destroys nothing now.
    if (value < _pooledMemoryLimit)
        SetPooledMemoryLimit(value);
}

void OrbiqInGameAds::Texture2DPool::SetPooledMemoryLimit(int64_t value)
{
    if (value > _allocatedMemoryLimit)
        throw ArgumentError("value", "PooledMemoryLimit must be less than AllocatedMemoryLimit");
    _pooledMemoryLimit = value;
    EvictDownTo(value);
}

std::string OrbiqInGameAds::Texture2DPool::GetCurrentMemoryString() const
{
    const double share = static_cast<double>(_allocatedMemory) / static_cast<double>(_allocatedMemoryLimit);
    return fmt::format("{0}/{1} MB ({2}%) used, {3}/{4} MB pooled", B2MB(_allocatedMemory), B2MB(_allocatedMemoryLimit),
                       Math::RoundToInt(share * 100), B2MB(_pooledMemory), B2MB(_pooledMemoryLimit));
}

OrbiqInGameAds::Texture2DPool::Pool& OrbiqInGameAds::Texture2DPool::PoolOf(const Kind& kind)
{
    // The list points into the map, whose nodes stay in place when others are added. A pool enters
    // it once, when its kind is new.
    const auto [entry, isNew] = _poolsDict.try_emplace(kind);
    if (isNew)
        _poolsList.push_back(&entry->second);
    return entry->second;
}

void OrbiqInGameAds::Texture2DPool::EvictDownTo(int64_t limit)
{
    if (_allocatedMemory <= limit)
        return;

    // Textures in use are on no stack, so the loop may end above the limit.
    std::ranges::stable_sort(_poolsList, std::less(), &Pool::LastAccessed);
    for (Pool* pool : _poolsList) {
        while (!pool->Stack.empty() && _allocatedMemory > limit) {
            const int64_t before = _allocatedMemory;
            const std::string name = DestroyTexture(pool->Stack.back());
            pool->Stack.pop_back();
            // DestroyTexture lowers the allocated count itself; the difference is what this
            // texture was counted with.
            _pooledMemory -= before - _allocatedMemory;
            if (LogDebug)
                Log::Info("Destroyed pooled texture '{}' as memory limit was exceeded. {}", name,
                          GetCurrentMemoryString());
        }
    }
}

std::string OrbiqInGameAds::Texture2DPool::DestroyTexture(Handle<Texture> tex)
{
    // What was counted comes off again, whatever has become of the texture since.
    const Kind kind = _createdFromPool.extract(tex).mapped().kind;
    _allocatedMemory -= GetTextureMemorySize(kind.width, kind.height, kind.format, kind.mipChain);
    std::string name = tex ? tex->Name() : "";
    DestroyNow(tex);
    return name;
}

} // namespace VantrixOrbiqSDK
