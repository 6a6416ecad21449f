/*
 * Pairs six source records, described as fields of the component, with six static copies.
 * OnStartInitialising fills the copies from the sources, and static getters hand them out, so that
 * readers need no instance of the class.
 */
#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "engine/lifecycle/singletons/BrellowMonoSingleton.h"
#include "game/park/data/GlobalData.h"
#include "game/park/data/ParkData.h"

namespace Velmor {

class DailyRewardData;
class IAPData;
class ResearchData;
class RotatingFishXpData;

/// Holds the runtime copies of the shared records, over which the remote configuration is laid. The game reads only
/// these; each is none until the start-up job has run.
class GameData : public BrellowMonoSingleton<GameData>, public InitialisationProxy::ITarget {
public:
    static constexpr const char* RUNTIME_PREFIX_NAME = "Runtime_";

    static void Describe(Type<GameData>& type);

    // The getters return references to the static handles themselves, so a reference taken early
    // sees the copy once it has been made.
    static const Handle<GlobalData>& _pGlobalData() { return _runtimeGlobalData; }
    static const Handle<ResearchData>& _pResearchData() { return _runtimeResearchData; }
    static const Handle<IAPData>& _pIapData() { return _runtimeIapData; }
    static const Handle<DailyRewardData>& _pDailyRewardData() { return _runtimeDailyRewardData; }
    static const Handle<RotatingFishXpData>& _pRotatingFishXpData() { return _runtimeRotatingFishXpData; }
    static const Handle<ParkData>& _pParkData() { return _runtimeParkData; }

    void OnStartInitialising() override;

private:
    // Being static, these outlast the instance, and a further run of the job replaces those whose
    // source is set.
    inline static Handle<GlobalData> _runtimeGlobalData;
    inline static Handle<ResearchData> _runtimeResearchData;
    inline static Handle<IAPData> _runtimeIapData;
    inline static Handle<DailyRewardData> _runtimeDailyRewardData;
    inline static Handle<RotatingFishXpData> _runtimeRotatingFishXpData;
    inline static Handle<ParkData> _runtimeParkData;

    // The sources, matched one to one with the copies above. A further record needs a field here,
    // a copy, a getter, a line in Describe and a call in OnStartInitialising.
    Handle<GlobalData> _globalData;
    Handle<ResearchData> _researchData;
    Handle<IAPData> _iapData;
    Handle<DailyRewardData> _dailyRewardData;
    Handle<RotatingFishXpData> _rotatingFishXpData;
    Handle<ParkData> _parkData;
};

} // namespace Velmor
