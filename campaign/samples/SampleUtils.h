#pragma once

#include "campaign/client/Enumerations.h"

namespace VantrixOrbiqSDK {

/// What the directors do alike with their fields and replies.
namespace SampleUtils {

/// The first two characters, as a language's or a country's code is written.
std::string ToLanguageCode(std::string_view text);
std::string ToCountryCode(std::string_view text);
/// Switches the text table and, when that has the language, the connection.
void SetLanguage(const std::string& language);

/// Whether the reply to a request for campaigns, or for the history, is one to go on with.
bool HasCampaignsReply(OrbiqConnectResponseCode code);
bool HasHistoryReply(OrbiqConnectResponseCode code);

template <class List>
size_t CountOf(const std::optional<List>& list)
{
    return list ? list->size() : 0;
}

} // namespace SampleUtils

} // namespace VantrixOrbiqSDK
