#pragma once

#include "game/GameDefines.h"

namespace Velmor {

class AreaItemData;

/// The pools from which each park's research offers are drawn, one for each slot of the shop.
class RotatingFishXpData : public Asset {
public:
    struct Pool {
        static void Describe(Type<Pool>& type);

        /// A creature whose research is not complete, from an open area if there is one. None when all are complete.
        Handle<AreaItemData> GetRandomItem() const;

        /// The research points that one purchase gives.
        int _xp = 0;
        double _gemCost = 0;
        std::vector<Handle<AreaItemData>> _poolItems;
    };

    struct PoolData {
        static void Describe(Type<PoolData>& type);

        EPark _park = EPark::OCEAN_BAY;
        std::vector<Pool> _pools = std::vector<Pool>(3);
    };

    static void Describe(Type<RotatingFishXpData>& type);

    /// Of the park being played; null when it has no such pool.
    const Pool* GetPool(int poolIndex) const;
    /// The pools have no section in the remote configuration.
    virtual void ReadRemoteConfig() {}

    std::vector<PoolData> _poolData;
};

} // namespace Velmor
