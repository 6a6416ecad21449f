/*
 * Sends a request as one platform HTTP exchange and returns its status, error text and body as
 * they stand. The platform follows redirects itself, within the count that the request allows.
 */
#include "campaign/client/web/OrbiqEngineWebFramework.h"

#include "campaign/client/web/UserAgent.h"
#include "platform/net/HttpRequest.h"

namespace VantrixOrbiqSDK {

Task<OrbiqWebResponse> OrbiqEngineWebFramework::SendWebRequest(OrbiqWebRequest request)
{
    HttpOptions options = IsNullOrEmpty(request.Data)
                              ? HttpOptions{.url = request.Url}
                              : HttpOptions::Post(request.Url, *request.Data, "application/json");
    options.headers["User-Agent"] = UserAgent();
    // Set after the options are built, so the request's own method wins even over the one that
    // Post chose.
    options.method = request.Method;
    options.timeoutSeconds = request.TimeoutSeconds;
    options.maxRedirects = request.MaxRedirectCount;
    options.carriesSecrets = request.CarriesSecrets;
    options.maxBodyBytes = OrbiqWebRequest::MaxResponseBytes;
    options.logsMisbehaviour = request.LogsFailures;

    HttpRequest exchange(std::move(options));
    co_await exchange;
    co_return {exchange.Status(), exchange.Error(), exchange.Body()};
}

} // namespace VantrixOrbiqSDK
