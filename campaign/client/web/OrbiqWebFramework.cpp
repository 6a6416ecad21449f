/*
 * Sends a request hop by hop and turns the outcome, good or bad, into one response. Each pass of
 * the loop makes one exchange, then asks whether its status calls for a further hop; if so, the
 * follow-up request replaces the current one. The helpers report trouble by throwing, and the
 * loop's catch writes it into the response.
 */
#include "campaign/client/web/OrbiqWebFramework.h"

#include "campaign/client/web/UserAgent.h"
#include "platform/base/Text.h"
#include "platform/net/HttpRequest.h"

namespace VantrixOrbiqSDK {
namespace {

class WebError : public std::runtime_error {
public:
    explicit WebError(const std::string& message, bool isLogged = false) : runtime_error(message), isLogged(isLogged) {}

    /// The platform has already said why, in a warning of its own.
    bool isLogged;
};

void LogUnlessLogged(const OrbiqWebRequest& request, const std::exception& failure)
{
    const auto* webError = dynamic_cast<const WebError*>(&failure);
    if (request.LogsFailures && (!webError || !webError->isLogged))
        Log::Exception(failure);
}

enum RedirectStatus {
    MultipleChoices = 300,
    MovedPermanently,
    Found,
    SeeOther,
    NotModified,
    UseProxy,
    Unused,
    TemporaryRedirect
};

// The range ends at 307, so a 308 reply is not followed and is returned as the final response.
bool IsRedirectStatusCode(int status)
{
    return status >= MultipleChoices && status <= TemporaryRedirect;
}

// Redirects and error statuses are left to this code: a 404 arrives here as a normal response with
// its body, not as a failure.
HttpOptions CreateHttpRequest(const OrbiqWebRequest& request)
{
    HttpOptions options{
        .url = request.Url,
        .method = request.Method,
        .body = request.Data,
        .headers = {{"User-Agent", UserAgent()}, {"Accept", "*/*"}},
        .timeoutSeconds = static_cast<double>(request.TimeoutSeconds),
        .followRedirects = false,
        .carriesSecrets = request.CarriesSecrets,
        .failOnErrorStatus = false,
        .maxBodyBytes = OrbiqWebRequest::MaxResponseBytes,
        .logsMisbehaviour = request.LogsFailures,
    };
    if (request.Data)
        options.headers["Content-Type"] = "application/json; charset=utf-8";
    return options;
}

WebError CreateTimeoutException(int seconds)
{
    return WebError(fmt::format("{0}: Timeout after {1} seconds", "OrbiqWebFramework", seconds));
}

/// Gives an exchange whose whole response has arrived, or throws.
Task<std::shared_ptr<HttpRequest>> SendAsync(OrbiqWebRequest request)
{
    const auto exchange = std::make_shared<HttpRequest>(CreateHttpRequest(request));
    co_await exchange;
    if (exchange->Failure() == EHttpFailure::TIMEOUT)
        throw CreateTimeoutException(request.TimeoutSeconds);
    if (exchange->Failed())
        throw WebError(exchange->Error(), exchange->IsFailureLogged());
    co_return exchange;
}

void CheckRedirectTarget(const OrbiqWebRequest& from, const OrbiqWebRequest& to)
{
    if (!Url::IsWeb(to.Url))
        throw WebError("Redirect to an address that is not http or https.");
    // The body holds the API key, the user's id and perhaps an e-mail address.
    if (to.Data && Url::SchemeOf(from.Url) == "https" && Url::SchemeOf(to.Url) != "https")
        throw WebError("Redirect would send the body unencrypted.");
}

/// None when the response is the final one.
std::optional<OrbiqWebRequest> CreateRedirectRequest(const OrbiqWebRequest& request, const HttpRequest& response)
{
    const int status = response.Status();
    if (!IsRedirectStatusCode(status))
        return std::nullopt;
    // A count of 1 lets one redirect pass: the next request carries 0, and a second redirect ends
    // here.
    if (request.MaxRedirectCount == 0)
        throw WebError("Redirect limit exceeded.");

    switch (status) {
    case MultipleChoices: throw WebError("Ambiguous redirect.");
    case NotModified: return std::nullopt;
    case UseProxy: throw WebError("Proxy not supported.");
    case Unused: throw WebError(fmt::format("Invalid status code: {0}", status));
    }
    if (!response.Header("Location"))
        throw WebError("Response header is missing Location.");

    OrbiqWebRequest next = request;
    next.Url = response.RedirectUrl();
    --next.MaxRedirectCount;
    // A POST answered with 301 or 302 goes on as a GET without its body, and 303 does this to
    // every method; a 307 repeats method and body unchanged.
    if (status == SeeOther || (status != TemporaryRedirect && request.Method == OrbiqWebMethod::Post)) {
        next.Method = OrbiqWebMethod::Get;
        next.Data.reset();
    }
    // Checked after the body may have been dropped, so a POST turned into a GET is not refused for
    // a body it no longer sends.
    CheckRedirectTarget(request, next);
    return next;
}

/// Latin-1 when the response says so, and otherwise UTF-8.
std::string ReadText(const HttpRequest& response)
{
    if (!Text::Contains(Text::ToLower(response.Header("Content-Type").value_or("")), "iso-8859-1"))
        return std::string(Text::WithoutByteOrderMark(response.Body()));
    // Latin-1 byte values equal their code points: 0xE9 becomes U+00E9, which takes the two bytes
    // C3 A9 in UTF-8. The unsigned type keeps bytes above 0x7F from turning negative.
    std::u32string characters;
    for (const unsigned char byte : response.Body())
        characters += byte;
    return Text::ToUtf8(characters);
}

} // namespace

Task<OrbiqWebResponse> OrbiqWebFramework::SendWebRequest(OrbiqWebRequest request)
{
    for (;;) {
        // Made anew for each hop, so the status of an earlier redirect is not reported for an
        // exchange that failed later.
        OrbiqWebResponse response;
        try {
            const auto exchange = co_await SendAsync(request);
            response = {exchange->Status(), exchange->Reason()};
            if (auto next = CreateRedirectRequest(request, *exchange)) {
                request = std::move(*next);
                continue;
            }
            response.Data = ReadText(*exchange);
        } catch (const std::exception& failure) {
            LogUnlessLogged(request, failure);
            // When the redirect check throws, status and reason are already set: 302 with the
            // reason "Found" becomes "Found - Redirect limit exceeded." A failed exchange leaves
            // status 0 and the message alone.
            response.StatusDescription +=
                (response.StatusDescription.empty() ? "" : " - ") + std::string(failure.what());
        }
        co_return response;
    }
}

} // namespace VantrixOrbiqSDK
