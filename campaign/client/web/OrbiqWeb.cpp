#include "campaign/client/web/OrbiqWeb.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/web/OrbiqEngineWebFramework.h"
#include "campaign/client/web/OrbiqWebFramework.h"

namespace VantrixOrbiqSDK {
namespace {

template <class Message>
void LogMasked(std::string_view color, std::string_view tag, Message message, const OptionalText& body)
{
    if (body)
        message.Data = LogUtils::MaskSecrets(*body);
    LogUtils::Log(color, tag, message.ToString());
}

} // namespace

std::unique_ptr<IOrbiqWebFramework> OrbiqWeb::Framework = std::make_unique<OrbiqWebFramework>();

Task<OrbiqWebResponse> OrbiqWeb::SendWebRequest(OrbiqWebRequest request)
{
    if (HasAnyFlag(LogFlags, OrbiqWebLogFlags::Requests))
        LogMasked("#00FFFF", "OrbiqWebRequest", request, request.Data);
    OrbiqWebResponse response = co_await WaitForResponse(std::move(request));
    if (HasAnyFlag(LogFlags, OrbiqWebLogFlags::Responses))
        LogMasked("#FFFF00", "OrbiqWebResponse", response, response.Data);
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
