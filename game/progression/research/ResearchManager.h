#pragma once

#include "engine/lifecycle/time/ITimedEvent.h"
#include "game/GameDefines.h"
#include "game/park/camera/IInteractable.h"
#include "platform/base/DateTime.h"
#include "platform/base/OrderedMap.h"

namespace Velmor {

class AreaItemBase;
class AreaItemData;
class Cutscene;
class Submarine;

/// A park's research submarine, and the research points and levels of every park's creatures. It loads once the hub has
/// started; until then it answers as if nothing had been researched.
class ResearchManager : public Component, public IInteractable, public ITimedEvent {
public:
    /// Stored by number.
    enum class EState {
        SUB_DOCKED,
        SUB_OUT_SEQUENCE,
        SUB_OUT_GATHERING_RESEARCH,
        SUB_READY_TO_RETURN,
        SUB_IN_SEQUENCE
    };

    static void Describe(Type<ResearchManager>& type);

    static Handle<ResearchManager> _pInstance();
    static bool _pExists() { return static_cast<bool>(_pInstance()); }
    bool _pIsInitialised() const { return _isInitialised; }

    // The submarine

    EState _pState() const { return _state; }
    void SwitchState(EState state);
    /// Only while it is docked.
    void SendSub(bool isAd);
    /// In seconds: a free dive if it began now, and the current or last dive.
    static float GetFreeDiveTime();
    float _pResearchTime() const { return _researchTime; }
    bool TryGetRemainingResearchTime(TimeSpan& timeSpan) const;
    /// The HUD's research button: sends, speeds up or recalls the submarine.
    void OnCTAButtonPressed();
    /// From here on, a save no longer keeps the returning dive for another collection.
    void OnRewardGranted() { _hasGrantedReward = true; }
    void OnGiveRewardsFinish() { EndInteraction(); }
    void ActivateDailyRewardCamera();

    Handle<Submarine> _pSubmarine() const { return _submarine; }
    Handle<VirtualCamera> _pDailyRewardCamera() const { return _dailyRewardCamera; }
    const std::vector<Handle<AreaItemData>>& _pFtueRewards() const { return _ftueRewards; }

    // Points and levels, by item id

    void IncreaseResearchPoints(std::string_view id);
    void LevelUpResearch(std::string_view id);
    int GetResearchPointsById(std::string_view id) const;
    int GetResearchLevelById(std::string_view id) const;
    /// Whether the creature has been discovered.
    bool IsResearched(std::string_view id) const { return _researchPointData.contains(id); }
    bool IsResearchComplete(Handle<AreaItemData> item) const;
    /// Whether research can still raise this animal: it is below its top level, and so is its research.
    bool CanResearchRaise(const AreaItemBase& item) const;
    /// Also when the only creatures left are in locked areas.
    bool IsAllResearchComplete() const;
    bool CanGiveResearchPoints(int numPoints) const;

    /// Draws by weight among the creatures that research can still improve.
    bool TryGetReward(Handle<AreaItemData>& rewardItem, bool ignoreUndiscovered = false) const;
    bool TryGetNewDiscoveredFishReward(Handle<AreaItemData>& item) const;
    static void GetAllResearchableItems(std::vector<Handle<AreaItemBase>>& items);

    /// Extra points for each creature that a dive brings.
    static int _pResearchBoost() { return _researchBoost; }
    static void ActivateResearchBoost();

    EInteractableType _pInteractableType() const override { return EInteractableType::RESEARCH; }
    void OnInteracted() override;
    void EndInteraction() override;
    bool _pIsActive() const override { return true; }
    Handle<VirtualCamera> _pFocusCamera() const override { return _focusCamera; }
    std::string _pTimedEventId() const override;

private:
    void Created() override;
    void Initialise();
    void AddOwnedCreatures();
    /// A creature is placed in its tank only after the player has seen its discovery, so a game that ended in between
    /// places it at the next start.
    void PlaceDiscoveredCreatures() const;
    void Load();
    void Save();
    EState StateToStore() const;
    void OnAppClose();
    void OnSwitchPark();

    void ShowSubmarine(bool isShown);
    void PlaySequence(bool isReturn);
    void OnSubResearchFinished() { SwitchState(EState::SUB_READY_TO_RETURN); }
    std::vector<Handle<AreaItemData>> GetPossibleRewards() const;
    bool IsPossibleReward(const Handle<AreaItemBase>& item) const;

    inline static Handle<ResearchManager> _instance;
    inline static int _researchBoost = 0;

    Handle<Submarine> _submarine;
    Handle<VirtualCamera> _focusCamera;
    Handle<VirtualCamera> _dailyRewardCamera;
    /// What the tutorial's dive brings.
    std::vector<Handle<AreaItemData>> _ftueRewards;

    OrderedMap<std::string, int> _researchPointData;
    OrderedMap<std::string, int> _researchLevelData;
    EState _state = EState::SUB_DOCKED;
    float _researchTime = 0;
    Handle<Cutscene> _currentCutscene;
    bool _hasGrantedReward = false;
    bool _isInitialised = false;
    EPark _park = EPark::OCEAN_BAY;
};

} // namespace Velmor
