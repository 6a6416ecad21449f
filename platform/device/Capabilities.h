#pragma once

#include <string_view>

/// What the platform layer offers on every machine, whatever more the hardware could do.
namespace Platform::Capabilities {

inline constexpr std::string_view GRAPHICS_INTERFACE = "OpenGLES3";
inline constexpr std::string_view GRAPHICS_VERSION = "OpenGL ES 3.0";
/// The version of the shading language, times ten.
inline constexpr int SHADER_LEVEL = 30;
inline constexpr int RENDER_TARGETS = 1;
/// For textures whose sides are not powers of two.
inline constexpr std::string_view ODD_TEXTURE_SUPPORT = "Full";

inline constexpr bool RENDER_TEXTURES = true;
inline constexpr bool SHADOWS = true;
inline constexpr bool VIBRATION = true;

inline constexpr bool ACCELEROMETER = false;
inline constexpr bool COMPUTE_SHADERS = false;
inline constexpr bool CUBE_MAPS = false;
inline constexpr bool IMAGE_EFFECTS = false;
inline constexpr bool LOCATION = false;
inline constexpr bool RENDER_THREAD = false;
inline constexpr bool SPARSE_TEXTURES = false;
inline constexpr bool VOLUME_TEXTURES = false;

} // namespace Platform::Capabilities
