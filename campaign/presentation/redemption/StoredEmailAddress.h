#pragma once

#include "campaign/client/Prelude.h"

namespace VantrixOrbiqSDK {

/// The last e-mail address that the service accepted, with which every form starts.
class StoredEmailAddress {
public:
    /// Empty when there is none.
    static std::string GetStoredEmailAddress();
    static void SetStoredEmailAddress(const std::string& emailAddress);
    static std::string GetStoredEmailAddressPlayerPrefKey();
};

} // namespace VantrixOrbiqSDK
