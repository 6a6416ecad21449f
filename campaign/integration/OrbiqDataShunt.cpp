#include "campaign/integration/OrbiqDataShunt.h"

#include "platform/storage/Store.h"

namespace Velmor {

OptionalText OrbiqDataShunt::GetUserID()
{
    if (!CachedUserID && Store::Has(UserIDPrefKey))
        CachedUserID = Store::GetString(UserIDPrefKey);
    return CachedUserID;
}

void OrbiqDataShunt::SetUserID(const OptionalText& userID)
{
    // A reply that names nobody must not cost the player the id under which the prizes are kept.
    if (IsNullOrEmpty(userID))
        return;
    CachedUserID = userID;
    Store::SetString(UserIDPrefKey, *userID);
    Store::Flush();
}

} // namespace Velmor
