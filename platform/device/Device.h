#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"

#include <string>

namespace Platform {

/// The phone that the game believes it runs on. Processors, memory, language and id start as this machine's.
struct DeviceDescription {
    std::string applicationId = "org.velmor.game";
    std::string platform = "Android";
    /// The API level follows the first '-'.
    std::string operatingSystem = "Android OS 13 / API-33 (Velmor)";
    std::string model = "Velmor Desktop";
    std::string name = "Desktop";
    std::string type = "Handheld";
    std::string processorType;
    int processorCount = 1;
    int systemMemoryMegabytes = 0;
    int graphicsMemoryMegabytes = 2048;
    /// A code of ISO 639, in lower case.
    std::string language = "en";
    /// The part of the screen that no notch covers, as fractions of it from the bottom left.
    Rect safeArea{0, 0, 1, 1};
    /// The same on every run on one machine, and of no use for recognising it anywhere else.
    std::string uniqueId;
    /// All zeros, as on a phone whose owner refuses tracking.
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";
    bool limitsAdTracking = true;
};

/// The small services of the phone. Those that reach outside the game are recorded in the journal under "device".
namespace Device {

/// Options and tests may change it.
DeviceDescription& Description();
inline const std::string& UniqueId()
{
    return Description().uniqueId;
}

void Vibrate();

/// Answers in the next frame with the id, whether tracking is allowed, and an error text that is empty on success.
/// True when the request was made.
bool RequestAdvertisingId(Callback<const std::string&, bool, const std::string&> onAnswer);

/// Hands the link to the desktop; without a window it is only recorded. A `file` link, or a text without a scheme, is
/// refused with a warning.
bool OpenLink(const std::string& url);

/// The desktop's clipboard; without a window, one of the game's own.
std::string Clipboard();
void SetClipboard(const std::string& text);

} // namespace Device
} // namespace Platform
