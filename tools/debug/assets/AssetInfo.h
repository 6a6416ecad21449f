#pragma once

#include "engine/core/Prelude.h"
#include "platform/audio/SoundClip.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace BrellowEngine::AssetLogger {

/// A group of loaded assets that are alike. It holds only names and numbers, never the assets. Memory size has no
/// part in what is alike.
struct AssetInfo {
    explicit AssetInfo(const Asset& asset) : _name(asset.Name()), _memSize(static_cast<int64_t>(asset.ByteSize())) {}
    virtual ~AssetInfo() = default;

    /// Negative when this group is the larger in all, so that it sorts first.
    int CompareTo(const AssetInfo& other) const;
    virtual std::string ToString(bool asDiff) const = 0;
    virtual float SizeForComparison() const { return static_cast<float>(_memSize); }

    std::string NameString() const;
    std::string GetCountString(bool asDiff) const;
    std::string GetMemSizeString() const;

    std::string _name;
    /// The bytes of the group's first asset.
    int64_t _memSize;
    /// In a difference, the change.
    int _count = 1;
};

struct AssetInfo_Texture final : AssetInfo {
    using TAssetType = Texture;

    explicit AssetInfo_Texture(const Texture& texture);
    bool Matches(const AssetInfo_Texture& other) const;
    std::string ToString(bool asDiff) const override;

    const TypeInfo* _type;
    Vec2i _dimensions;
    std::string _format;
};

struct AssetInfo_Shader final : AssetInfo {
    using TAssetType = Shader;

    explicit AssetInfo_Shader(const Shader& shader) : AssetInfo(shader) {}
    bool Matches(const AssetInfo_Shader& other) const { return _name == other._name; }
    std::string ToString(bool asDiff) const override;
};

struct AssetInfo_AudioClip final : AssetInfo {
    using TAssetType = SoundClip;

    explicit AssetInfo_AudioClip(const SoundClip& clip) : AssetInfo(clip), _length(clip.Length()) {}
    bool Matches(const AssetInfo_AudioClip& other) const;
    std::string ToString(bool asDiff) const override;
    float SizeForComparison() const override { return _length; }

    /// Seconds.
    float _length;
    // Every clip is synthesised whole, in mono.
    int _channels = 1;
    std::string_view _loadType = "Synthesised";
};

struct AssetInfo_Mesh final : AssetInfo {
    using TAssetType = Mesh;

    explicit AssetInfo_Mesh(const Mesh& mesh);
    bool Matches(const AssetInfo_Mesh& other) const;
    std::string ToString(bool asDiff) const override;

    int _vertexCount;
    int _subMeshCount;
};

struct AssetInfo_Material final : AssetInfo {
    using TAssetType = Material;

    explicit AssetInfo_Material(const Material& material);
    bool Matches(const AssetInfo_Material& other) const;
    std::string ToString(bool asDiff) const override;

    std::string _shader;
    int _passCount;
};

/// Empty for no texture.
std::string GetTextureFormat(const Texture* texture);

using NumberFormat = std::function<std::string(int64_t)>;
using StringFormat = std::function<std::string(std::string)>;

std::string DontFormatNumber(int64_t number);
std::string DontFormatString(std::string text);
std::string GetNumberString(int64_t number, const NumberFormat& formatNumber, const StringFormat& formatString,
                            bool asDiff);
/// With a sign and a colour: red for growth, white for shrinking and grey for no change.
std::string FormatNumberAsDiff(int64_t number, const NumberFormat& formatNumber, const StringFormat& formatString);

// The report's columns.
std::string MemoryText(int64_t bytes);
std::string PadMemory(std::string text);
std::string PadCount(std::string_view text, bool asDiff);

} // namespace BrellowEngine::AssetLogger
