#include "campaign/client/cache/OrbiqTextureCache.h"

#include "campaign/client/Arguments.h"
#include "campaign/client/LogUtils.h"
#include "campaign/client/textures/TextureUtils.h"
#include "platform/base/Text.h"

namespace VantrixOrbiqSDK {

using Flags = OrbiqTextureCacheLogFlags;
using TextureUtils::B2MB;

void OrbiqTextureCache::GetTextureAsync(const std::string& url, Listener callback)
{
    const InfoPtr info = GetOrCreateTextureInfo(url);
    ++info->RefCount;
    info->UpdateAccessTimestamp();
    if (info->Texture)
        return callback(info->Texture);

    AddTextureDownloadListener(url, std::move(callback));
    if (!_textureDownloadsByUrl.contains(url))
        StartLoadTexture(url);
}

void OrbiqTextureCache::ReleaseTexture(const std::string& url, bool force)
{
    if (const auto entry = _textureInfosByUrl.find(url); entry != _textureInfosByUrl.end())
        ReleaseTexture(entry->second, force);
}

void OrbiqTextureCache::ReleaseTexture(Handle<Texture> texture, bool force)
{
    if (const auto entry = _textureInfosByTexture.find(texture); entry != _textureInfosByTexture.end())
        ReleaseTexture(entry->second, force);
}

void OrbiqTextureCache::ReleaseTexture(InfoPtr info, bool force)
{
    if (info->RefCount > 0)
        --info->RefCount;
    else
        Log::Error("Are you calling ReleaseTexture too many times? Ref count already 0 for '{}'",
                   Log::Outside(info->Url));

    if (info->RefCount > 0)
        EvictDownTo(_textureCacheMemoryLimit);
    else if (force || _usedTextureMemory > _textureCacheMemoryLimit)
        DestroyTexture(std::move(info), true);
}

void OrbiqTextureCache::SetTextureMemoryLimit(int64_t value)
{
    _textureMemoryLimit = value;
    _textureCacheMemoryLimit = std::min(_textureCacheMemoryLimit, value);
    EvictDownTo(value);
}

void OrbiqTextureCache::SetTextureCacheMemoryLimit(int64_t value)
{
    if (value > _textureMemoryLimit)
        throw ArgumentError("value", "TextureCacheMemoryLimit must be less than TextureMemoryLimit");
    _textureCacheMemoryLimit = value;
    EvictDownTo(value);
}

void OrbiqTextureCache::DestroyOldTextures(int64_t maxUsedTextureMemory, bool force)
{
    const auto mayGo = [force](const InfoPtr& info) { return force || info->RefCount == 0; };
    std::vector<InfoPtr>& held = _allocatedTextureInfoList;
    if (std::ranges::none_of(held, mayGo))
        return;

    const int64_t before = _usedTextureMemory;
    const size_t countBefore = held.size();
    std::ranges::sort(held, std::greater(),
                      [](const InfoPtr& info) { return std::pair(info->RefCount, info->AccessTimestamp); });
    while (!held.empty() && _usedTextureMemory > maxUsedTextureMemory && mayGo(held.back())) {
        DestroyTexture(held.back(), false);
        held.pop_back();
    }
    LogIf(Flags::ShrinkUsedTextureMemory,
          fmt::format("Destroyed {} {}textures. Memory before: {}, after: {}", countBefore - held.size(),
                      force ? "" : "unused ", GetCurrentMemoryString(before), GetCurrentMemoryString()));
}

std::string OrbiqTextureCache::GetCurrentMemoryString(int64_t used) const
{
    const int percent = Math::RoundToInt(static_cast<float>(used) / static_cast<float>(_textureMemoryLimit) * 100);
    return fmt::format("{0}/{1} MB ({2}%) used", B2MB(used), B2MB(_textureMemoryLimit), percent);
}

void OrbiqTextureCache::DestroyTexture(InfoPtr info, bool removeFromAllocatedList)
{
    const int64_t size = std::exchange(info->TextureMemorySize, 0);
    _usedTextureMemory -= size;
    _textureInfosByTexture.erase(info->Texture);
    TextureUtils::DestroyTexture(info->Texture.Release());
    if (removeFromAllocatedList)
        std::erase(_allocatedTextureInfoList, info);

    if (info->RefCount == 0)
        _textureInfosByUrl.erase(info->Url);
    else
        Log::Warning("Destroyed texture with {} references remaining: '{}'. This will likely lead to missing textures. "
                     "url:\"{}\"",
                     info->RefCount, Log::Outside(info->Name), Log::Outside(info->Url));
    LogIf(Flags::DestroyTexture,
          fmt::format("Destroyed {}texture '{}' ({} MB). {}. url:\"{}\"", info->RefCount == 0 ? "unused " : "",
                      Log::Outside(info->Name), B2MB(size), GetCurrentMemoryString(), Log::Outside(info->Url)));
}

void OrbiqTextureCache::CacheTextureInMemory(const std::string& url, Handle<Texture> texture)
{
    const int64_t size = TextureUtils::GetTextureMemorySize(*texture);
    if (!MakeRoomFor(texture->Name(), texture->Size(), size))
        return TextureUtils::DestroyTexture(texture);

    const InfoPtr info = GetOrCreateTextureInfo(url);
    // The entry still counts a texture if someone else destroyed it.
    _textureInfosByTexture.erase(info->Texture);
    std::erase(_allocatedTextureInfoList, info);
    _usedTextureMemory += size - std::exchange(info->TextureMemorySize, size);

    info->Name = texture->Name();
    info->Texture = texture;
    _allocatedTextureInfoList.push_back(info);
    _textureInfosByTexture[texture] = info;
    LogIf(Flags::CacheTextureInMemory,
          fmt::format("Cached texture '{}' ({} MB) in memory. {}. url:\"{}\"", Log::Outside(info->Name), B2MB(size),
                      GetCurrentMemoryString(), Log::Outside(url)));
}

bool OrbiqTextureCache::MakeRoomFor(std::string_view name, Vec2i size, int64_t bytes)
{
    // Pictures that are being decoded have their room already.
    if (_usedTextureMemory + _reservedTextureMemory + bytes > _textureCacheMemoryLimit)
        DestroyOldTextures(_textureCacheMemoryLimit - 2 * bytes - _reservedTextureMemory, false);
    if (_usedTextureMemory + _reservedTextureMemory + bytes <= _textureMemoryLimit)
        return true;
    Log::Error("Failed to load texture '{0}' ({1}x{2}). Texture size {3} MB exceeds maximum memory limit. {4}.",
               Log::Outside(name), size.x, size.y, B2MB(bytes), GetCurrentMemoryString());
    return false;
}

void OrbiqTextureCache::EndReservation(const std::string& url)
{
    if (const auto reserved = _reservedTextureMemoryByUrl.extract(url))
        _reservedTextureMemory -= reserved.mapped();
}

OrbiqTextureCache::InfoPtr OrbiqTextureCache::GetOrCreateTextureInfo(const std::string& url)
{
    InfoPtr& info = _textureInfosByUrl[url];
    if (!info)
        info = std::make_shared<TextureInfo>();
    info->Url = url;
    return info;
}

void OrbiqTextureCache::EvictDownTo(int64_t limit)
{
    if (_usedTextureMemory > limit)
        DestroyOldTextures(limit, false);
}

void OrbiqTextureCache::LogIf(OrbiqTextureCacheLogFlags flag, std::string_view text) const
{
    LogUtils::ConditionalLog(LogFlags, flag, "#FF66CC", "OrbiqTextureCache", text);
}

} // namespace VantrixOrbiqSDK
