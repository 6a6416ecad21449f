/*
 * Builds the User-Agent text from a device description: a platform comment in brackets, the player
 * version, Mobile or Desktop, and the SDK version. Model and system names pass through Clean
 * first, so they can't break the brackets that surround them.
 */
#include "campaign/client/web/UserAgent.h"

#include "campaign/client/SdkVersion.h"
#include "platform/base/Text.h"

namespace VantrixOrbiqSDK {
namespace {

/// Takes out whatever would end the comment or split a product: brackets, slashes, commas and points.
std::string Clean(std::string_view text)
{
    std::string cleaned;
    // Starts as true so that leading blanks are dropped; a run of gaps gives at most one blank.
    // "Mac (x)" becomes "Mac x", and "17.1" becomes "17_1".
    bool afterGap = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isBlank = Text::Contains(Text::Blanks, text[i]);
        const bool isSeparator = Text::Contains("()/", text[i]);
        if (!isBlank && !isSeparator)
            cleaned += Text::Contains(",.", text[i]) ? '_' : text[i];
        else if (isBlank && !afterGap)
            cleaned += text[i];
        else if (!afterGap && i + 1 < text.size())
            cleaned += ' ';
        afterGap = isBlank || isSeparator;
    }
    return cleaned;
}

std::string PlatformComment(const DeviceDescription& device)
{
    const std::string platform = Text::ToLower(device.platform);
    const std::string model = Clean(device.model);
    // An Android system such as "Android 13 / API-33" is cut at the first slash to "Android 13";
    // Trim is needed because Clean keeps a trailing blank.
    if (platform == Platforms::Android)
        return fmt::format("(Linux; {}; {})", Clean(Text::Trim(Text::Split(device.operatingSystem, '/').front())),
                           model);

    const std::string system = Clean(device.operatingSystem);
    if (platform == Platforms::Ios)
        return fmt::format("({}; CPU {} like Mac OS X; {})", Text::Contains(model, "iPad") ? "iPad" : "iPhone", system,
                           model);
    return fmt::format("({0}; {1}; {2})", platform == "macos" ? "Macintosh" : device.platform, system, model);
}

bool IsMobile(const DeviceDescription& device)
{
    const std::string platform = Text::ToLower(device.platform);
    // A device of type Handheld counts as mobile whatever its platform.
    return platform == Platforms::Android || platform == Platforms::Ios || device.type == "Handheld";
}

} // namespace

const std::string& UserAgent()
{
    static const std::string text = CreateUserAgent(Device::Description());
    return text;
}

std::string CreateUserAgent(const DeviceDescription& device)
{
    return fmt::format("Mozilla/5.0 {} VelmorPlayer/{} {} OrbiqSDK/{}", PlatformComment(device),
                       SdkVersion::EngineVersion, IsMobile(device) ? "Mobile" : "Desktop", SdkVersion::Version);
}

} // namespace VantrixOrbiqSDK
