#pragma once

#include "campaign/client/Flags.h"
#include "campaign/client/Prelude.h"
#include "platform/base/Enum.h"

#include <array>

namespace VantrixOrbiqSDK {

/// How an operation ended. 1000 to 1014 come from the server, 2000 to 2004 from the client itself.
/// A server may also send a number that has no name here.
enum class OrbiqConnectResponseCode {
    IOk = 1000,
    IUserDoesNotExist,
    INoCampaigns,
    EInvalidApiKey,
    EInvalidGame,
    ECountryUnknown,
    EInvalidUserId,
    EInvalidCampaignId,
    EUserNotEligibleForRedemption,
    EInvalidEmailAddress,
    ENoPrizes,
    EServiceUnavailable,
    ERateLimited,
    EInvalidRequestFormat,
    EGenericError,
    IUnknown = 2000,
    EUnknown,
    EBusyTryAgain,
    ENetworkError,
    ECampaignNull,
};

constexpr auto EnumValues(OrbiqConnectResponseCode)
{
    using enum OrbiqConnectResponseCode;
    return std::array{IOk,
                      IUserDoesNotExist,
                      INoCampaigns,
                      EInvalidApiKey,
                      EInvalidGame,
                      ECountryUnknown,
                      EInvalidUserId,
                      EInvalidCampaignId,
                      EUserNotEligibleForRedemption,
                      EInvalidEmailAddress,
                      ENoPrizes,
                      EServiceUnavailable,
                      ERateLimited,
                      EInvalidRequestFormat,
                      EGenericError,
                      IUnknown,
                      EUnknown,
                      EBusyTryAgain,
                      ENetworkError,
                      ECampaignNull};
}

enum class OrbiqEnvironment { Test, Production, LocalTest };
enum class OrbiqPresentationOrientation { Landscape, Portrait };
enum class OrbiqRedemptionMethod { CODE, CODE_DYNAMIC, URL_CODE, URL_CODE_DYNAMIC, QR_CODE, QR_CODE_DYNAMIC };
enum class OrbiqRedemptionDisplayFlags { None = 0, Visit = 1, Email = 2, Everything = 3 };
enum class OrbiqNotificationType { UNKNOWN, IN_GAME_REWARD };
enum class StartPollingNotificationsFlags { None = 0, ResetPreviouslyPolledNotifications = 1, Everything = 1 };
/// What a reply to a poll of notifications may have left out of those that it listed: nothing; new ones, each with an
/// id that was neither reported before nor known to the listener; or ones without an id, any of which may stand for any
/// reward of its campaign.
enum class NotificationsLeftOut { Nothing, SomeWithIds, SomeWithoutIds };

/// Whether ad surfaces show the server's creatives or generated test pictures.
enum class OrbiqInGameAdType { Server, LocalTest };

/// An API object has at most one `Single` request in flight, and refuses a second; `Concurrent` ones always go out.
enum class OrbiqAPIRequestType { Single, Concurrent };

/// Who wrote a reply's message: the server (the simulated one too), or the SDK itself, where no reply came or none was
/// asked for.
enum class OrbiqMessageSource { Server, Sdk };

inline namespace OrbiqConnectResponseCodeExtensions {

/// True for the codes whose name begins with "E".
inline bool IsErrorResponseCode(OrbiqConnectResponseCode responseCode)
{
    return EnumName(responseCode).starts_with('E');
}

} // namespace OrbiqConnectResponseCodeExtensions

} // namespace VantrixOrbiqSDK
