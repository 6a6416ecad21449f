#pragma once

#include "game/services/products/IAPBase.h"

namespace Velmor {

/// The list of all products.
class IAPData : public Asset {
public:
    static void Describe(Type<IAPData>& type);

    bool TryGetIAP(EIAPInternalID internalID, Handle<IAPBase>& iap) const;
    void ReadRemoteConfig();

    std::vector<Handle<IAPBase>> _iaps;
};

} // namespace Velmor
