#include "tools/debug/pages/InfoPages.h"

#include "engine/boot/ForgelBuildInfo.h"
#include "platform/base/Text.h"
#include "platform/device/Capabilities.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace BrellowEngine {

namespace {

/// OpenGL ES has no way to ask for the ids of a graphics device.
constexpr int UNKNOWN_ID = 0;

struct InfoLine {
    std::string_view label;
    Text::Argument value;
};

std::string Lines(std::initializer_list<InfoLine> lines)
{
    std::string text;
    for (const auto& [label, value] : lines)
        text.append(label).append(Text::From(value)).append(BrellowDebugMenu::NEW_LINE);
    return text;
}

std::string LeftSystemText()
{
    const DeviceDescription& device = Device::Description();
    return Lines({
        {"DeviceModel: ", device.model},
        {"DeviceName: ", device.name},
        {"DeviceType: ", device.type},
        {"MaxTextureSize: ", Texture::LARGEST_SIDE},
        {"NpotSupport: ", Capabilities::ODD_TEXTURE_SUPPORT},
        {"OperatingSystem: ", device.operatingSystem},
        {"ProcessorCount: ", device.processorCount},
        {"ProcessorType: ", device.processorType},
        {"MaxTextureSize: ", Texture::LARGEST_SIDE},
        {"SystemMemorySize: ", device.systemMemoryMegabytes},
        {"SupportedRenderTargetCount: ", Capabilities::RENDER_TARGETS},
        {"Supports3DTextures: ", Capabilities::VOLUME_TEXTURES},
        {"SupportsAccelerometer: ", Capabilities::ACCELEROMETER},
        {"SupportsComputeShaders: ", Capabilities::COMPUTE_SHADERS},
        {"SupportsGyroscope: ", Input::Gravity().has_value()},
    });
}

std::string RightSystemText()
{
    return Lines({
        {"SupportsImageEffects: ", Capabilities::IMAGE_EFFECTS},
        {"SupportsLocationService: ", Capabilities::LOCATION},
        {"SupportsRenderTextures: ", Capabilities::RENDER_TEXTURES},
        {"SupportsRenderToCubemap: ", Capabilities::CUBE_MAPS},
        {"SupportsShadows: ", Capabilities::SHADOWS},
        {"SupportsSparseTextures: ", Capabilities::SPARSE_TEXTURES},
        {"SupportsVibration: ", Capabilities::VIBRATION},
        {"GraphicsDeviceID: ", UNKNOWN_ID},
        {"GraphicsDeviceName: ", Renderer::DeviceName()},
        {"GraphicsDeviceType: ", Capabilities::GRAPHICS_INTERFACE},
        {"GraphicsDeviceVendor: ", Renderer::DeviceVendor()},
        {"GraphicsDeviceVendorID: ", UNKNOWN_ID},
        {"GraphicsDeviceVersion: ", Capabilities::GRAPHICS_VERSION},
        {"GraphicsMemorySize: ", Device::Description().graphicsMemoryMegabytes},
        {"GraphicsMultiThreaded: ", Capabilities::RENDER_THREAD},
        {"GraphicsShaderLevel: ", Capabilities::SHADER_LEVEL},
    });
}

std::string BuildText()
{
    return Lines({
        {"AppName: ", ForgelBuildInfo::_pAppName()},
        {"BambooVersion: ", ForgelBuildInfo::_pBambooVersion()},
        {"BuildDate: ", ForgelBuildInfo::_pBuildDate()},
        {"BuildId: ", ForgelBuildInfo::_pBuildId()},
        {"BundleId: ", ForgelBuildInfo::_pBundleId()},
        {"BundleVersion: ", ForgelBuildInfo::_pBundleVersion()},
        {"Certificate: ", ForgelBuildInfo::_pCertificate()},
        {"Defines: ", ForgelBuildInfo::_pDefines()},
        {"DeviceCapabilities: ", ForgelBuildInfo::_pDeviceCapabilities()},
        {"OsVersion: ", ForgelBuildInfo::_pOsVersion()},
        {"Platform: ", ForgelBuildInfo::_pPlatform()},
        {"ProjectCode: ", ForgelBuildInfo::_pProjectCode()},
        {"SplitApk: ", ForgelBuildInfo::_pSplitApk()},
        {"Title: ", ForgelBuildInfo::_pTitle()},
        {"Version: ", ForgelBuildInfo::_pVersion()},
    });
}

std::shared_ptr<BrellowDebugMenu> CreateQualityPage()
{
    const auto page = std::make_shared<BrellowDebugMenu>("QUALITY");
    page->AddInfoTextFunction([] { return "Level:\t" + Quality::LevelNames()[Quality::Level()]; }, true);
    for (int level = 0; level < std::ssize(Quality::LevelNames()); ++level)
        page->AddButton(Quality::LevelNames()[level], [level] { Quality::SetLevel(level); });
    return page;
}

} // namespace

BrellowDebugMenu_SystemInfo::BrellowDebugMenu_SystemInfo(std::string menuName)
    : BrellowDebugMenu_TwoInfoColumns(std::move(menuName))
{
    AddInfoTextFunction(&LeftSystemText, &RightSystemText);
    AddButton(CreateQualityPage());

    const auto scores = std::make_shared<BrellowDebugMenu>("DEVICE ANALYSER");
    scores->AddInfoTextFunction({this, &BrellowDebugMenu_SystemInfo::ScoresText}, true);
    AddButton(scores);
}

std::string BrellowDebugMenu_SystemInfo::ScoresText()
{
    if (!analyser)
        analyser.emplace().CalculateScores();
    const auto line = [](std::string_view label, float score) {
        return fmt::format("{}{}", label, static_cast<int>(score));
    };
    return line("OVERALL SCORE: ", analyser->_pOverallScore()) + NEW_LINE +
           line("Processor Score: ", analyser->_pProcessorScore()) + NEW_LINE +
           line("RAM Score: ", analyser->_pRAMScore()) + NEW_LINE +
           line("Graphics RAM Score: ", analyser->_pGraphicsRAMScore());
}

BrellowDebugMenu_BuildInfo::BrellowDebugMenu_BuildInfo(std::string menuName) : BrellowDebugMenu(std::move(menuName))
{
    AddInfoTextFunction(&BuildText);
}

} // namespace BrellowEngine
