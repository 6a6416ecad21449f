/*
 * Reads and writes one e-mail address in the device's store, with both sides building the same
 * key.
 */
#include "campaign/presentation/redemption/StoredEmailAddress.h"

#include "platform/device/Device.h"
#include "platform/storage/Store.h"

namespace VantrixOrbiqSDK {

std::string StoredEmailAddress::GetStoredEmailAddress()
{
    return Store::GetString(GetStoredEmailAddressPlayerPrefKey());
}

void StoredEmailAddress::SetStoredEmailAddress(const std::string& emailAddress)
{
    Store::SetString(GetStoredEmailAddressPlayerPrefKey(), emailAddress);
}

std::string StoredEmailAddress::GetStoredEmailAddressPlayerPrefKey()
{
    // An id of com.example.game gives O_com.example.game_Email. Changing this form would leave
    // addresses already stored out of reach.
    return "O_" + Device::Description().applicationId + "_Email";
}

} // namespace VantrixOrbiqSDK
