/*
 * Gives static access to the user id and the consent state, with an event for each. Callers may
 * set an app-specific id or record consent as given or denied, but the raw setters and the id type
 * stay private, so the type always changes through the class's own rules. The free functions at
 * the end interpret a consent value without touching stored state.
 */
#pragma once

#include "engine/core/Prelude.h"

#include <optional>

namespace BrellowEngine {

/// The one user id and the one data-protection consent that every service goes by. Both last across runs.
class UserTrackingFacade {
public:
    // Stored as an int, so the order must stay as it is: moving an enumerator would change what
    // already saved values mean.
    enum class EUserIDType { NULL_, APP_SPECIFIC, BRELLOW_GUID, DEVICE_UID, IOS_IDFA };
    // Also stored as an int, so existing enumerators must keep their positions.
    enum class EUserConsentState { NOT_DETERMINED, CONSENT_GIVEN, CONSENT_DENIED };
    enum class EDataProtectionLaw { NULL_, GDPR, CCPA };

    static constexpr std::string_view EMPTY_GUID = "00000000-0000-0000-0000-000000000000";

    /// The first read chooses an id: the device's, or else a new GUID. Empty when there is none to be had.
    static std::string _pUserID();
    // Sets the type to APP_SPECIFIC as well, so later reads no longer fall back to a device id or
    // GUID.
    static void _pUserID(std::string_view userID) { SetAppSpecificUserID(userID); }
    static bool TryGetUserID(std::string& userID);
    static void SetAppSpecificUserID(std::string_view userID);
    // Checks only for an empty text and for `EMPTY_GUID`, not for the form of a GUID: "abc"
    // passes.
    static bool IsValidGuid(std::string_view guid) { return !guid.empty() && guid != EMPTY_GUID; }

    static EUserConsentState _pUserConsent();
    static void SetUserConsentGiven() { _pUserConsent(EUserConsentState::CONSENT_GIVEN); }
    static void SetUserConsentDenied() { _pUserConsent(EUserConsentState::CONSENT_DENIED); }
    static bool _pIsUserConsentDetermined();
    static bool _pIsUserConsentGiven();
    static bool _pIsUserConsentDenied();
    static bool IsUserSubjectToDataProtectionLaw(EDataProtectionLaw law) { return law == EDataProtectionLaw::GDPR; }

    // May be raised from within a read, when the first request for the id creates it.
    inline static Event<> _OnUserIDChanged;
    inline static Event<> _OnUserConsentStateChanged;

private:
    static void _pUserConsent(EUserConsentState state);
    static EUserIDType _pUserIDType();
    static void _pUserIDType(EUserIDType type);
    static std::string _pCachedUserID();
    static void _pCachedUserID(const std::string& userID);

    static bool TryInitializeUserID();
    static bool TryGetDeviceUniqueUserID();
    static bool TryGetBrellowGuidUserID();
    static bool EnsureUserID();
};

namespace UserConsentStateExtensions {

using EUserConsentState = UserTrackingFacade::EUserConsentState;

// A denial counts as determined too; only NOT_DETERMINED does not.
constexpr bool IsConsentDetermined(EUserConsentState state)
{
    return state != EUserConsentState::NOT_DETERMINED;
}
constexpr bool IsConsentGiven(EUserConsentState state)
{
    return state == EUserConsentState::CONSENT_GIVEN;
}
constexpr bool IsConsentDenied(EUserConsentState state)
{
    return state == EUserConsentState::CONSENT_DENIED;
}

// Keeps three answers apart: no value while undetermined, true when given, false when denied. Test
// for a value before reading it, since a denial is a present false.
constexpr std::optional<bool> ToBool(EUserConsentState state)
{
    return IsConsentDetermined(state) ? std::optional(IsConsentGiven(state)) : std::nullopt;
}

} // namespace UserConsentStateExtensions
} // namespace BrellowEngine
