/*
 * Shortens text to two-character codes, switches the language and tells which reply codes a caller
 * can go on with. Nothing is stored here: the language is held by the text table and the
 * connection.
 */
#include "campaign/samples/SampleUtils.h"

#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/client/text/TextBible.h"
#include "platform/base/Text.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr size_t CodeLength = 2;

std::string CutToCode(std::string_view text)
{
    // Counting in UTF-32 keeps a character of several bytes whole, and shorter text passes through
    // uncut.
    return Text::ToUtf8(Text::ToUtf32(text).substr(0, CodeLength));
}

} // namespace

std::string SampleUtils::ToLanguageCode(std::string_view text)
{
    return Text::ToLower(CutToCode(text));
}

std::string SampleUtils::ToCountryCode(std::string_view text)
{
    return Text::ToUpper(CutToCode(text));
}

void SampleUtils::SetLanguage(const std::string& language)
{
    // A language that the table refuses never reaches the connection.
    if (TextBible::SetLanguage(language))
        OrbiqConnect::instance()->language(language);
}

bool SampleUtils::HasCampaignsReply(OrbiqConnectResponseCode code)
{
    return code == OrbiqConnectResponseCode::IOk || code == OrbiqConnectResponseCode::INoCampaigns;
}

bool SampleUtils::HasHistoryReply(OrbiqConnectResponseCode code)
{
    return code == OrbiqConnectResponseCode::IOk || code == OrbiqConnectResponseCode::IUserDoesNotExist;
}

} // namespace VantrixOrbiqSDK
