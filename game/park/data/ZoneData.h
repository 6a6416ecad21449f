#pragma once

#include "game/Prelude.h"
#include "platform/base/Json.h"

namespace Velmor {

/// A zone's name and price. Zones unlock in the order of their ids.
class ZoneData : public Asset {
public:
    static void Describe(Type<ZoneData>& type);

    const std::string& _pName() const { return _name; }
    double _pCostMoney() const { return _costMoney; }
    double _pCostGems() const { return _costGems; }
    std::string _pUnlockText() const;

    /// Zones have no section in the remote configuration.
    virtual void ReadRemoteConfig() {}
    /// Applies an array of `{"Key": ..., "Value": ...}`.
    void Configure(const Json& keyValueArray);

    std::string ID;

private:
    bool ConfigureParam(const std::string& key, const Json& value);

    std::string _name;
    std::string _unlockText;
    std::string _unlockTextNode;
    double _costMoney = 0;
    double _costGems = 0;
};

} // namespace Velmor
