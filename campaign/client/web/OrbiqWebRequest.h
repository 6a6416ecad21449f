#pragma once

#include "campaign/client/Arguments.h"

#include <cstdint>
#include <fmt/format.h>

namespace VantrixOrbiqSDK {

namespace OrbiqWebMethod {
inline constexpr char Get[] = "GET";
inline constexpr char Post[] = "POST";
} // namespace OrbiqWebMethod

struct OrbiqWebRequest {
    static constexpr int DefaultTimeoutSeconds = 15;
    static constexpr int DefaultMaxRedirects = 32;
    /// The most that a response may hold once unpacked. A reply lists tens of records.
    static constexpr size_t MaxResponseBytes = size_t{2} << 20;

    static OrbiqWebRequest Post(std::string url, std::string data, int timeoutSeconds = DefaultTimeoutSeconds,
                                int maxRedirectCount = DefaultMaxRedirects)
    {
        return {std::move(url), OrbiqWebMethod::Post, std::move(data), timeoutSeconds, maxRedirectCount};
    }
    static OrbiqWebRequest Get(std::string url, int timeoutSeconds = DefaultTimeoutSeconds,
                               int maxRedirectCount = DefaultMaxRedirects)
    {
        return {std::move(url), OrbiqWebMethod::Get, std::nullopt, timeoutSeconds, maxRedirectCount};
    }

    std::string ToString() const { return fmt::format("{} - {} - {}", Url, Method, Data.value_or("")); }

    std::string Url;
    std::string Method;
    /// The JSON body.
    OptionalText Data;
    /// For each hop of a chain of redirects; 0 or less waits for ever.
    int TimeoutSeconds = DefaultTimeoutSeconds;
    /// How many redirects may still be followed.
    int MaxRedirectCount = DefaultMaxRedirects;
    /// Whether it holds the game's key or the player's id: it then follows no redirect to another origin.
    bool CarriesSecrets = false;
    /// Whether the transport logs a failure. A caller that sends many alike, and sums up their failures in one line,
    /// turns it off: the failure is then only in the response.
    bool LogsFailures = true;
};

struct OrbiqWebResponse {
    bool IsHttpError() const { return StatusCode >= 400; }
    bool IsNetworkError() const { return StatusCode < 100; }
    std::string ToString() const { return fmt::format("{0} - {1} - {2}", StatusCode, StatusDescription, Data); }

    /// 0 when no whole response arrived.
    int64_t StatusCode = 0;
    /// The server's reason phrase, what went wrong, or both.
    std::string StatusDescription;
    std::string Data;
};

} // namespace VantrixOrbiqSDK
