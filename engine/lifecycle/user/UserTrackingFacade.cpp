/*
 * Keeps one user id, its type and the consent state in stored preferences, and raises an event
 * when the id or the consent changes. Reading the id goes through `EnsureUserID`, which lets the
 * stored type decide whether a missing id may be filled in. With no type yet,
 * `TryInitializeUserID` tries the device id and then a GUID, and records which one worked. So a
 * plain read can write preferences and raise `_OnUserIDChanged`.
 */
#include "engine/lifecycle/user/UserTrackingFacade.h"

#include "engine/lifecycle/prefs/PlayerPrefsValue.h"
#include "platform/base/Random.h"
#include "platform/device/Device.h"

namespace BrellowEngine {
namespace {

using namespace UserConsentStateExtensions;

constexpr std::string_view LOG_TAG = "[UserTrackingFacade] ";

// The enums are stored as plain ints, and the default 0 stands for NULL_ in the type and for
// NOT_DETERMINED in the consent.
PlayerPrefsValue<int> _userIDType{"UTF_UIDT", Store::GetInt, Store::SetInt, 0};
PlayerPrefsValue<std::string> _cachedUserID{"UTF_UIDC", Store::GetString, Store::SetString, ""};
PlayerPrefsValue<int> _userConsentState{"UTF_UCS", Store::GetInt, Store::SetInt, 0};

} // namespace

std::string UserTrackingFacade::_pUserID()
{
    std::string userID;
    TryGetUserID(userID);
    return userID;
}

bool UserTrackingFacade::TryGetUserID(std::string& userID)
{
    const bool hasID = EnsureUserID();
    // On failure the caller's string is emptied, so an old value in it does not survive.
    userID = hasID ? _pCachedUserID() : "";
    return hasID;
}

void UserTrackingFacade::SetAppSpecificUserID(std::string_view userID)
{
    if (userID.empty()) {
        Log::Error("{}SetAppSpecificUserID: Null or empty user ID", LOG_TAG);
        return;
    }

    const EUserIDType type = _pUserIDType();
    // A type chosen earlier only causes a warning; the app's id still replaces the cached one.
    // Setting a second app-specific id gives no warning.
    if (type != EUserIDType::NULL_ && type != EUserIDType::APP_SPECIFIC)
        Log::Warning("{}SetAppSpecificUserID: User ID type already set: {}", LOG_TAG, EnumName(type));
    _pCachedUserID(std::string(userID));
    _pUserIDType(EUserIDType::APP_SPECIFIC);
}

EUserConsentState UserTrackingFacade::_pUserConsent()
{
    return static_cast<EUserConsentState>(_userConsentState._pValue());
}

bool UserTrackingFacade::_pIsUserConsentDetermined()
{
    return IsConsentDetermined(_pUserConsent());
}
bool UserTrackingFacade::_pIsUserConsentGiven()
{
    return IsConsentGiven(_pUserConsent());
}
bool UserTrackingFacade::_pIsUserConsentDenied()
{
    return IsConsentDenied(_pUserConsent());
}

void UserTrackingFacade::_pUserConsent(EUserConsentState state)
{
    // Giving the same answer again neither writes nor raises the event.
    if (state == _pUserConsent())
        return;
    _userConsentState._pValue(static_cast<int>(state));
    _OnUserConsentStateChanged.Raise();
}

UserTrackingFacade::EUserIDType UserTrackingFacade::_pUserIDType()
{
    return static_cast<EUserIDType>(_userIDType._pValue());
}

void UserTrackingFacade::_pUserIDType(EUserIDType type)
{
    _userIDType._pValue(static_cast<int>(type));
}

std::string UserTrackingFacade::_pCachedUserID()
{
    return _cachedUserID._pValue();
}

void UserTrackingFacade::_pCachedUserID(const std::string& userID)
{
    // Handlers are told only of a real change, and after the new id is stored. The id helpers rely
    // on this when the device yields an empty id: the cache is already empty, so nothing is
    // raised.
    if (userID == _pCachedUserID())
        return;
    _cachedUserID._pValue(userID);
    _OnUserIDChanged.Raise();
}

bool UserTrackingFacade::EnsureUserID()
{
    switch (_pUserIDType()) {
    case EUserIDType::NULL_: return TryInitializeUserID();
    // An app-specific id is never made up here; if the cache is empty, the read fails until the
    // app sets one.
    case EUserIDType::APP_SPECIFIC: return !_pCachedUserID().empty();
    case EUserIDType::BRELLOW_GUID: return TryGetBrellowGuidUserID();
    case EUserIDType::DEVICE_UID: return TryGetDeviceUniqueUserID();
    case EUserIDType::IOS_IDFA:
        Log::Error("{}TryGetiOSIDFAUserID: Can't use IDFA on this platform", LOG_TAG);
        return false;
    }
    // Reached when the stored int matches none of the enumerators, as a cast from int does not
    // check its range.
    Log::Error("{}TryGetUserID: Unexpected user ID type: {}", LOG_TAG, EnumName(_pUserIDType()));
    return false;
}

bool UserTrackingFacade::TryInitializeUserID()
{
    if (TryGetDeviceUniqueUserID()) {
        _pUserIDType(EUserIDType::DEVICE_UID);
        return true;
    }
    // The device attempt fails only with an empty cache, so the GUID attempt starts clean and
    // creates a new one.
    if (TryGetBrellowGuidUserID()) {
        _pUserIDType(EUserIDType::BRELLOW_GUID);
        return true;
    }
    Log::Error("{}TryInitializeUserID: Failed to initialize user ID", LOG_TAG);
    _pUserIDType(EUserIDType::NULL_);
    return false;
}

bool UserTrackingFacade::TryGetDeviceUniqueUserID()
{
    // An id already in the cache is kept as it is; the device is asked only when there is none.
    if (_pCachedUserID().empty())
        _pCachedUserID(Device::UniqueId());
    if (!_pCachedUserID().empty())
        return true;
    Log::Error("{}TryGetDeviceUniqueUserID: Unable to get device unique ID", LOG_TAG);
    return false;
}

bool UserTrackingFacade::TryGetBrellowGuidUserID()
{
    if (_pCachedUserID().empty())
        _pCachedUserID(Random::NewUuid());
    if (IsValidGuid(_pCachedUserID()))
        return true;
    Log::Error("{}TryGetBrellowGuidUserID: Failed to create GUID user ID", LOG_TAG);
    return false;
}

} // namespace BrellowEngine
