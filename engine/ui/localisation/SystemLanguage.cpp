/*
 * Turns the device's language code into a SystemLanguage through a fixed table. Several codes may
 * share a value: "nb", "nn" and "no" are all Norwegian. "zh" gives plain Chinese, so the
 * simplified and traditional values do not come from here. Matching is exact, and other codes give
 * Unknown.
 */
#include "engine/ui/localisation/SystemLanguage.h"

#include "platform/device/Device.h"

namespace BrellowEngine {

SystemLanguage DeviceLanguage()
{
    using enum SystemLanguage;
    static const std::unordered_map<std::string_view, SystemLanguage> byCode{
        {"ar", Arabic},    {"zh", Chinese},       {"cs", Czech},         {"da", Danish},     {"nl", Dutch},
        {"en", English},   {"fi", Finnish},       {"fr", French},        {"de", German},     {"el", Greek},
        {"hu", Hungarian}, {"it", Italian},       {"ja", Japanese},      {"ko", Korean},     {"nb", Norwegian},
        {"nn", Norwegian}, {"no", Norwegian},     {"pl", Polish},        {"pt", Portuguese}, {"ro", Romanian},
        {"ru", Russian},   {"hr", SerboCroatian}, {"sr", SerboCroatian}, {"es", Spanish},    {"sv", Swedish},
        {"tr", Turkish},   {"uk", Ukrainian}};
    const auto found = byCode.find(Platform::Device::Description().language);
    return found == byCode.end() ? Unknown : found->second;
}

} // namespace BrellowEngine
