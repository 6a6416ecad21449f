/*
 * Turns groups of like assets into lines of a report, either as plain totals or as the difference
 * between two snapshots. Each kind of asset copies the few properties that tell its groups apart,
 * compares them in Matches and prints them in ToString. Counts and memory sizes pass through
 * shared helpers that pad them, so that the columns line up between kinds. Differences also get a
 * sign and a colour.
 */
#include "tools/debug/assets/AssetInfo.h"

#include "engine/core/Utils.h"
#include "engine/core/scene/GeometryExtensions.h"
#include "platform/base/Text.h"

namespace BrellowEngine::AssetLogger {

int AssetInfo::CompareTo(const AssetInfo& other) const
{
    // Compares the whole group and not one asset: three of 100 bytes outrank one of 200. In a
    // difference the count can be negative, which sorts a shrunken group after those that grew.
    const float own = SizeForComparison() * static_cast<float>(_count);
    const float theirs = other.SizeForComparison() * static_cast<float>(other._count);
    // Gives -1, 0 or 1. With 300 here and 200 there it is 0 - 1 = -1, so the larger group comes
    // first.
    return (theirs > own) - (theirs < own);
}

std::string AssetInfo::NameString() const
{
    return "name: " + (_name.empty() ? "[no name]" : _name);
}

std::string AssetInfo::GetCountString(bool asDiff) const
{
    // Padding is done by the text formatter, inside the colour tags. Padding the finished text
    // would count the tags as part of its width.
    return GetNumberString(_count, {}, [asDiff](std::string text) { return PadCount(text + " x", asDiff); }, asDiff);
}

// The size is that of one asset in the group, not multiplied by the count.
std::string AssetInfo::GetMemSizeString() const
{
    return PadMemory(MemoryText(_memSize));
}

AssetInfo_Texture::AssetInfo_Texture(const Texture& texture)
    : AssetInfo(texture), _type(&texture.ActualType()), _dimensions(texture.Size()), _format(GetTextureFormat(&texture))
{}

bool AssetInfo_Texture::Matches(const AssetInfo_Texture& other) const
{
    // The name is compared last, after the cheaper checks on type and size.
    return _type == other._type && _dimensions == other._dimensions && _format == other._format && _name == other._name;
}

std::string AssetInfo_Texture::ToString(bool asDiff) const
{
    return fmt::format("{} {} {:<14} {:>4}*{:<4} format: {:<14} {}", GetCountString(asDiff), GetMemSizeString(),
                       _type->name, _dimensions.x, _dimensions.y, _format, NameString());
}

std::string AssetInfo_Shader::ToString(bool asDiff) const
{
    return fmt::format("{} {} {}", GetCountString(asDiff), GetMemSizeString(), NameString());
}

bool AssetInfo_AudioClip::Matches(const AssetInfo_AudioClip& other) const
{
    // Lengths are compared exactly, without a tolerance.
    return _channels == other._channels && _length == other._length && _name == other._name;
}

std::string AssetInfo_AudioClip::ToString(bool asDiff) const
{
    return fmt::format("{} {} length: {:<6} channels: {} loadType: {:<18} {}", GetCountString(asDiff),
                       GetMemSizeString(), Text::From(_length, "0.##"), _channels, _loadType, NameString());
}

AssetInfo_Mesh::AssetInfo_Mesh(const Mesh& mesh)
    : AssetInfo(mesh), _vertexCount(mesh.VertexCount()), _subMeshCount(mesh.SubMeshCount())
{}

bool AssetInfo_Mesh::Matches(const AssetInfo_Mesh& other) const
{
    return _vertexCount == other._vertexCount && _subMeshCount == other._subMeshCount && _name == other._name;
}

std::string AssetInfo_Mesh::ToString(bool asDiff) const
{
    return fmt::format("{} {} vertexCount: {:<5} subMeshCount: {:<4} {}", GetCountString(asDiff), GetMemSizeString(),
                       _vertexCount, _subMeshCount, NameString());
}

// A material without a shader gets an empty shader name, so such materials can still be grouped
// with each other.
AssetInfo_Material::AssetInfo_Material(const Material& material)
    : AssetInfo(material),
      _shader(material.GetShader() ? material.GetShader()->Name() : ""),
      _passCount(material.PassCount())
{}

bool AssetInfo_Material::Matches(const AssetInfo_Material& other) const
{
    return _passCount == other._passCount && _shader == other._shader && _name == other._name;
}

std::string AssetInfo_Material::ToString(bool asDiff) const
{
    return fmt::format("{} {} passCount: {:<2} {:<50} shader: {}", GetCountString(asDiff), GetMemSizeString(),
                       _passCount, NameString(), _shader);
}

std::string GetTextureFormat(const Texture* texture)
{
    // The platform has one pixel format.
    return texture ? "RGBA8" : "";
}

std::string DontFormatNumber(int64_t number)
{
    return std::to_string(number);
}

std::string DontFormatString(std::string text)
{
    return text;
}

std::string GetNumberString(int64_t number, const NumberFormat& formatNumber, const StringFormat& formatString,
                            bool asDiff)
{
    // An empty function stands for no formatting, so callers can pass {} for either one.
    const NumberFormat toText = formatNumber ? formatNumber : &DontFormatNumber;
    const StringFormat finish = formatString ? formatString : &DontFormatString;
    return asDiff ? FormatNumberAsDiff(number, toText, finish) : finish(toText(number));
}

std::string FormatNumberAsDiff(int64_t number, const NumberFormat& formatNumber, const StringFormat& formatString)
{
    // A negative number already brings its minus from the number formatter, so no sign is added
    // for it.
    const char* sign = number > 0 ? "+" : number < 0 ? "" : "±";
    const Color colour = number > 0 ? Color(1, 0, 0, 1) : number < 0 ? Color::White : Color(0.5f, 0.5f, 0.5f, 1);
    // The sign is added before the text is finished and the tags after. A count of 3 becomes "+3",
    // then "+3 x" padded to six places, and then gets its colour.
    return "<color=" + Extensions::ToRGBHash(colour) + ">" + formatString(sign + formatNumber(number)) + "</color>";
}

std::string MemoryText(int64_t bytes)
{
    return Utils::MemSizeToString(bytes, "0.0", 2);
}

std::string PadMemory(std::string text)
{
    return Text::PadLeft(text, 9);
}

std::string PadCount(std::string_view text, bool asDiff)
{
    // A difference gets one more place to make room for the sign. Longer texts push the rest of
    // the line to the right.
    return Text::PadLeft(text, asDiff ? 6 : 5);
}

} // namespace BrellowEngine::AssetLogger
