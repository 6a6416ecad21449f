/*
 * Describes the phone to the game and carries out its small requests. The description is gathered
 * from this machine at the first call of `Description` and can be changed through the returned
 * reference from then on. Links and the clipboard go to the desktop through SDL when `HasDesktop`
 * finds a real video driver; otherwise links are only journalled and copied text is kept in
 * `ownClipboard`.
 */
#include "platform/device/Device.h"

#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/device/Journal.h"
#include "platform/net/Url.h"
#include "platform/scene/FrameLoop.h"

#include <SDL.h>

namespace Platform::Device {
namespace {

constexpr std::string_view Service = "device";

template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

std::string ownClipboard;

bool HasDesktop()
{
    // The driver is null until SDL's video is initialised, which counts as having no desktop.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

// Takes what follows the colon, so "model name : X" gives "X". Without such a line, or without the
// file, the answer is "Unknown".
std::string ProcessorType()
{
    for (const std::string& line : Text::Lines(Files::TryRead("/proc/cpuinfo").value_or("")))
        if (line.starts_with("model name"))
            return Text::Trim(line.substr(line.find(':') + 1));
    return "Unknown";
}

DeviceDescription DescribeThisMachine()
{
    DeviceDescription description;
    description.processorType = ProcessorType();
    description.processorCount = SDL_GetCPUCount();
    description.systemMemoryMegabytes = SDL_GetSystemRAM();

    const std::string machine = Files::TryRead("/etc/machine-id").value_or("");
    // This hashes the default `applicationId`, so changing that field later does not change the
    // id. Of the hash's 64 digits, 32 are kept.
    description.uniqueId = Hash::Sha256Hex(description.applicationId + machine).substr(0, 32);

    // The plain locales "C" and "POSIX" name no language.
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales());
    // Lower-casing turns "C" into "c", which differs, so the default "en" stays; "de" is unchanged
    // and is taken.
    if (locales && locales->language && Text::ToLower(locales->language) == locales->language)
        description.language = locales->language;
    return description;
}

} // namespace

DeviceDescription& Description()
{
    static DeviceDescription description = DescribeThisMachine();
    return description;
}

void Vibrate()
{
    Journal::Record(Service, "vibrate");
}

bool RequestAdvertisingId(Callback<const std::string&, bool, const std::string&> onAnswer)
{
    Journal::Record(Service, "requestAdvertisingId");
    // The description is read when the answer is delivered, so changes made until then are
    // included.
    FrameLoop::Post([onAnswer] { onAnswer(Description().advertisingId, !Description().limitsAdTracking, ""); });
    return true;
}

bool OpenLink(const std::string& url)
{
    if (const std::string scheme = Url::SchemeOf(url); scheme.empty() || scheme == "file") {
        Log::Warning("[Device] This is not a link that may be opened: {}", url);
        return false;
    }
    // Recorded before the attempt: a link that the desktop fails to open is journalled, a refused
    // one is not.
    Journal::Record(Service, "openLink", Json::Object({{"url", url}}));
    if (HasDesktop() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("[Device] The link could not be opened: {}", SDL_GetError());
        return false;
    }
    return true;
}

std::string Clipboard()
{
    if (!HasDesktop())
        return ownClipboard;
    // SDL allocates the text; it is copied into the returned string before `text` frees it.
    const SdlOwned<char> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text)
{
    ownClipboard = text;
    if (HasDesktop() && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("[Device] The text could not be copied: {}", SDL_GetError());
}

} // namespace Platform::Device
