// The headers kept beside a cached download, as the next start reads them to tell whether the copy is fresh. What is
// read is written so that it reads back the same, and the date and the freshness read from it are sound.

#include "engine/boot/download/CacheHeaderInfo.h"
#include "fuzz/Fuzz.h"
#include "platform/base/DateTime.h"

using namespace BrellowEngine;
using namespace Platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HttpHeaders headers;
    CacheHeaderInfo::Parse(Fuzz::Text(data, size), headers);

    HttpHeaders again;
    Fuzz::Require(CacheHeaderInfo::Parse(CacheHeaderInfo::Format(headers), again) == 0,
                  "the written headers do not all read as headers");
    Fuzz::Require(again == headers, "the written headers read back otherwise");

    // Every value serves as the date and as the freshness, as the request reads them.
    for (const auto& [name, value] : headers) {
        const int seconds = CacheHeaderInfo::MaxAgeSeconds(value);
        Fuzz::Require(seconds != 0, "a copy that is fresh for no time");
        if (const std::optional<DateTime> date = DateTime::Parse(value))
            static_cast<void>(date->ToLocal() + TimeSpan::FromSeconds(seconds));
    }
    return 0;
}
