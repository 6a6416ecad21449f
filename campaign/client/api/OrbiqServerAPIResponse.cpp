/*
 * Turns the text of a reply into its envelope: the JSON is parsed first, and the response code and
 * the message are then read from it. Where parsing gives nothing, the constructor returns early
 * and the header's defaults stand, so that the caller sees `EUnknown` and an empty message.
 */
#include "campaign/client/api/OrbiqServerAPIResponse.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/api/ReturnValueKeys.h"
#include "campaign/client/api/ReturnValues.h"

namespace VantrixOrbiqSDK {

OrbiqServerAPIResponse::OrbiqServerAPIResponse(std::string_view text)
{
    if (!Text::IsBlank(text))
        Guarded([&] {
            try {
                Json = Platform::Json::Parse(text, Platform::Json::MostValuesFromOutside);
            } catch (const Platform::JsonTooLarge&) {
                LogUtils::Warning("OrbiqServerAPI",
                                  fmt::format("A reply of {} bytes holds more than {} values, far more than any real "
                                              "one: it is taken as no reply.",
                                              text.size(), Platform::Json::MostValuesFromOutside));
            }
        });
    if (!Json)
        return;
    ResponseCode = ParseResponseCode(Json[ReturnValueKeys::ResponseCode]);
    Message = ReturnValues::ReadText(Json[ReturnValueKeys::Message]);
}

OrbiqConnectResponseCode OrbiqServerAPIResponse::ParseResponseCode(const Platform::Json& node)
{
    const std::string text = ReturnValues::ReadDisplayText(node);
    const std::string name = Text::Trim(Text::Replace(text, "_", ""));
    // Tried before the names and cast without a check, so a number that no enumerator has is kept
    // as it came.
    if (const auto number = Text::ParseInt(name))
        return static_cast<OrbiqConnectResponseCode>(*number);
    for (const Enumerator& code : Enumerators<OrbiqConnectResponseCode>())
        if (Text::EqualsIgnoreCase(name, code.name))
            return static_cast<OrbiqConnectResponseCode>(code.value);
    // The text as it came decides here: an unlisted "i_new_code" gives `IUnknown`, and an unlisted
    // "new_code" gives `EUnknown`.
    return text.starts_with('i') ? OrbiqConnectResponseCode::IUnknown : OrbiqConnectResponseCode::EUnknown;
}

} // namespace VantrixOrbiqSDK
