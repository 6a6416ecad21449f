#pragma once

namespace VantrixOrbiqSDK {

namespace SdkVersion {
inline constexpr char EngineName[] = "velmor";
inline constexpr char EngineVersion[] = "1.0.0";
/// The engine's name and the SDK's own number.
inline constexpr char Version[] = "velmor-4.7.0";
} // namespace SdkVersion

/// The server knows a platform by its name in lower case.
namespace Platforms {
inline constexpr char Ios[] = "ios";
inline constexpr char Android[] = "android";
} // namespace Platforms

} // namespace VantrixOrbiqSDK
