#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/net/Url.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

using HttpHeaders = OrderedMap<std::string, std::string>;

/// What to ask for. Besides http and https, `content://PATH` reads a file of the content pack.
struct HttpOptions {
    /// Enough for any reply but a picture, a video or a bundle.
    static constexpr size_t DEFAULT_MAX_BODY_BYTES = size_t{1} << 20;

    std::string url;
    std::string method = "GET";
    std::optional<std::string> body;
    HttpHeaders headers;
    /// For the whole exchange, in running time; 0 or less means none.
    double timeoutSeconds = 0;
    /// When false, a redirect is the final response. Only web addresses are followed, and a request with a body never
    /// leaves https.
    bool followRedirects = true;
    int maxRedirects = 32;
    /// The request holds a key or a user's id. A redirect to another origin (scheme, host and port) then fails it with
    /// `FOREIGN_REDIRECT` before anything is sent there, whether it was to be followed or left to the caller. Left to
    /// the caller, only a status that sends the request on counts: 301, 302, 303, 307 or 308.
    bool carriesSecrets = false;
    /// Whether a status of 400 or more counts as a failure. The body is delivered either way.
    bool failOnErrorStatus = true;
    /// Lets `file://PATH` read that path, taken as it stands. Never set this for an address that came from outside.
    bool allowFiles = false;
    /// The most that the body may hold once unpacked, read from a file too. The exchange stops as soon as the body
    /// passes it, and fails with `TOO_LARGE`.
    size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    /// Whether a server that misbehaves (`TOO_LARGE`, `FOREIGN_REDIRECT`) is logged here, in a warning. A caller that
    /// sums up the failures of many requests in one line of its own turns it off.
    bool logsMisbehaviour = true;

    static HttpOptions Post(std::string url, std::string body, std::string contentType);
    static HttpOptions PostForm(std::string url, const Url::Fields& fields);
};

enum class EHttpFailure {
    NONE,
    NETWORK, ///< no whole response: a bad address, no connection, an untrusted server, a cut body, a missing file
    TIMEOUT,
    STATUS, ///< the server answered with 400 or more
    ABORTED,
    TOO_LARGE, ///< the body passed `maxBodyBytes`: no whole response, as with `NETWORK`, but a retry meets it again
    /// A request that carries secrets was redirected to another origin, and did not go: no response, as with
    /// `NETWORK`, and a retry meets it again.
    FOREIGN_REDIRECT,
};

class HttpTransfer;

/// One request. It is sent as it is made, ends at the start of a later frame, and is aborted when destroyed.
///
///     HttpRequest request({.url = url});
///     co_await request;
class HttpRequest {
public:
    explicit HttpRequest(HttpOptions options);
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone() const;
    bool Succeeded() const { return IsDone() && !Failed(); }
    bool Failed() const { return Failure() != EHttpFailure::NONE; }
    EHttpFailure Failure() const;
    /// Empty unless it failed. What it quotes of the address or the reply is cut and escaped, so it may be logged as it
    /// stands.
    const std::string& Error() const;
    /// Whether the failure is already in the log, as a warning: `TOO_LARGE` and `FOREIGN_REDIRECT` are, since they
    /// come from a server that misbehaves, unless `logsMisbehaviour` is off. The others are left to the caller.
    bool IsFailureLogged() const;
    void Abort();

    /// 0 until a response has begun. A file that could be read gives 200.
    int Status() const;
    /// The words after the status: "Not Found".
    const std::string& Reason() const;
    /// Those of the last response, by their names in upper case. Repeated ones are joined by commas.
    const HttpHeaders& Headers() const;
    /// The name may be in any case.
    std::optional<std::string> Header(std::string_view name) const;
    /// Where a redirect that was not followed, or was refused, leads, as an absolute address; empty otherwise.
    const std::string& RedirectUrl() const;
    /// The bytes so far, decompressed. A broken exchange leaves none.
    const std::string& Body() const;
    /// From 0 to 1. It grows as bytes arrive, also when their total is unknown.
    float Progress() const;

private:
    std::unique_ptr<HttpTransfer> _transfer;
};

namespace Http {

/// Moves every request on without waiting. The frame loop calls it.
void Poll();
bool IsAnyInFlight();
/// Serves the requests until none is in flight or that much real time has passed. A virtual clock calls it with each
/// frame's step, so as not to outrun the sockets.
void WaitWhileInFlight(double seconds);

/// Later requests trust the authorities in that PEM file.
void TrustCertificates(const std::filesystem::path& file);

} // namespace Http
} // namespace Platform
