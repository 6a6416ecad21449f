#include "campaign/client/web/OrbiqWeb.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/web/OrbiqEngineWebFramework.h"
#include "campaign/client/web/OrbiqWebFramework.h"

namespace VantrixOrbiqSDK {
namespace {

/// How much of a reply the developer's log of replies shows: enough to read one, and no flood.
constexpr size_t MostLoggedResponseBytes = 4096;

/// The body is the game's own JSON; the address may be an ad server's.
void LogMasked(OrbiqWebRequest request)
{
    request.Url = Log::Outside(request.Url);
    if (request.Data)
        request.Data = LogUtils::MaskSecrets(*request.Data);
    LogUtils::Log("#00FFFF", "OrbiqWebRequest", request.ToString());
}

/// The server wrote it: line breaks and escapes are shown, not obeyed.
void LogMasked(OrbiqWebResponse response)
{
    response.Data = LogUtils::MaskSecrets(response.Data);
    LogUtils::Log("#FFFF00", "OrbiqWebResponse", Log::Outside(response.ToString(), MostLoggedResponseBytes));
}

} // namespace

std::unique_ptr<IOrbiqWebFramework> OrbiqWeb::Framework = std::make_unique<OrbiqWebFramework>();

Task<OrbiqWebResponse> OrbiqWeb::SendWebRequest(OrbiqWebRequest request)
{
    if (HasAnyFlag(LogFlags, OrbiqWebLogFlags::Requests))
        LogMasked(request);
    OrbiqWebResponse response = co_await WaitForResponse(std::move(request));
    if (HasAnyFlag(LogFlags, OrbiqWebLogFlags::Responses))
        LogMasked(response);
    co_return response;
}

void OrbiqWeb::SetFrameworkType(OrbiqWebFrameworkType type)
{
    Framework.reset();
    if (type == OrbiqWebFrameworkType::Orbiq)
        Framework = std::make_unique<OrbiqWebFramework>();
    else if (type == OrbiqWebFrameworkType::Engine)
        Framework = std::make_unique<OrbiqEngineWebFramework>();
}

Task<OrbiqWebResponse> OrbiqWeb::WaitForResponse(OrbiqWebRequest request)
{
    if (!Framework)
        co_return {0, "OrbiqWeb is missing framework. Set it via SetFrameworkType."};
    co_return co_await Framework->SendWebRequest(std::move(request));
}

} // namespace VantrixOrbiqSDK
