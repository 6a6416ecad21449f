#pragma once

#include "game/park/areas/data/AreaData.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/camera/IInteractable.h"

namespace Velmor {

class AreaItemQueue;
class Character;
class ConstructionManager;

/// One place of the park that the player buys and then fills with items: a tank, a ride, a stand, the exit.
/// It hands each visitor who arrives to one of its items, or sends the visitor on.
class Area : public Component, public IInteractable {
public:
    static void Describe(Type<Area>& type);

    /// Loads the area and its items. Its zone calls this, once it is open.
    virtual void Initialise();
    virtual void Unlock();
    /// Starts the construction. The price is the caller's business.
    void Build();
    /// Opens the area, when its construction is over.
    void Purchase();
    void Load();
    void Save();
    void SetProcessTime();

    /// The scene's id, or else the record's.
    std::string _pId() const;
    std::string _pNameText() const;
    int _pLevel() const { return _level; }
    bool _pIsUnlocked() const { return _level > 0; }
    bool _pIsInitialised() const { return _isInitialised; }
    bool _pCanVisitorEnter() const { return !_enterPoints.empty(); }
    /// The seconds for which a queue or a viewing point keeps one visitor.
    virtual float _pCurrentProcessTime() const { return _currentProcessTime; }
    Handle<AreaData> _pDefaultData() const { return _data; }
    /// None until the area is initialised.
    Handle<AreaData> _pRuntimeData() const { return _runtimeAreaData; }
    const std::vector<Handle<AreaItemBase>>& _pAreaItems() const { return _areaItems; }
    /// None once it is built.
    Handle<ConstructionManager> _pConstructionManager() const { return _constructionManager; }
    Handle<SceneObject> _pExitPoint() const { return _exitPoint; }
    Handle<SceneObject> _pTransform() const { return &Owner(); }
    double SecondsSinceSceneLoad() const { return Clock::Time() - _creationTime; }

    double GetPurchaseCostMoney() const;
    double GetPurchaseCostGems() const { return 0; }
    double GetConstructionTime() const;
    Handle<Sprite> GetIcon() const;
    std::string GetPurchaseDescText() const;

    int GetMaxUpgrades() const;
    int GetTotalUpgrades() const;
    float GetNormalisedProgress() const;
    int GetMaxRatingBoosts() const;
    int GetInitialRatingBoost() const;
    int GetCurrentRatingBoosts() const;
    bool HasAnyValidItemUpgrades() const;
    bool IsConcessionStand() const;
    /// Whether the area, once bought, opens the panel of its upgrades when tapped. A stand never does: its takings are
    /// collected from its popup, and it has nothing to upgrade.
    bool HasUpgradePanel() const { return !IsConcessionStand() && HasAnyValidItemUpgrades(); }
    Handle<AreaItemBase> GetCreatureItemUnlockedWithTank() const;
    Handle<AreaItemBase> GetAreaItemByGroup(EAreaItemType group) const;

    bool HasQueue() const { return !_queueItemsInArea.empty(); }
    /// Among the open queues that are not full.
    bool TryGetShortestQueue(Handle<AreaItemQueue>& queue) const;
    Handle<SceneObject> GetClosestEnterPoint(Vec3 position) const;

    virtual void OnCharacterEnter(Handle<Character> visitor);
    virtual void OnCharacterExit(Handle<Character> visitor, bool useExitPoint);
    /// The visitor is out, and goes on to the next area or home.
    void FinishCharacterExit(Handle<Character> visitor);
    virtual void OnCharacterEnterFail(Handle<Character> visitor);
    virtual void OnCharacterFinishRoaming(Handle<Character> /*visitor*/) {}

    EInteractableType _pInteractableType() const override { return EInteractableType::AREA; }
    void OnInteracted() override;
    void EndInteraction() override;
    bool _pIsActive() const override { return true; }
    Handle<VirtualCamera> _pFocusCamera() const override { return _focusCamera; }

    /// Takes a camera out of the tree, so that it holds still while what it frames jumps.
    static void PrepareFocusCamera(Handle<VirtualCamera> camera);
    static bool _pIsShowingAnyPOICamera() { return false; }

    Event<> _OnUnlocked;
    /// Raised only by a tap that opens the panel.
    Event<> _OnPressed;
    Event<> _OnInitialised;
    Event<> _OnSetRevenue;
    Event<> _OnFeedFish;
    inline static Event<> _OnAnyAreaPressed;
    inline static Event<> _OnAnyAreaPurchased;
    inline static Event<bool> _OnAnyTogglePOICamera;
    inline static Event<> _OnSetAreaTotalPower;
    inline static Event<> _OnSetAreaTotalPowerGenerated;

protected:
    void Created() override;

private:
    void InitialiseItems();
    void ShowUnlocked(bool isUnlocked);
    bool CanOpenPanel() const;
    std::string LevelKey() const;

    std::string _id;
    Handle<AreaData> _data;
    Handle<SceneObject> _locked;
    Handle<SceneObject> _unlocked;
    Handle<SceneObject> _itemsRoot;
    Handle<VirtualCamera> _focusCamera;
    std::vector<Handle<SceneObject>> _enterPoints;
    Handle<SceneObject> _exitPoint;
    Listeners<> _onInitialised;
    Listeners<> _onInteracted;
    Listeners<> _onPurchase;
    Listeners<> _onUnlocked;
    /// When bound, it takes the visitors whom no item takes.
    Listeners<Handle<Character>> _onCharacterEnter;
    Listeners<> _onCharacterExit;
    Listeners<Handle<Character>> _onCharacterExitPassed;

    std::vector<Handle<AreaItemQueue>> _queueItemsInArea;
    std::vector<Handle<AreaItemBase>> _areaItems;
    Handle<ConstructionManager> _constructionManager;
    Owned<AreaData> _runtimeAreaData;
    bool _isInitialised = false;
    int _level = 0;
    float _currentProcessTime = 0;
    double _creationTime = 0;
};

/// The way into the park. Nobody is sent on: visitors wait until one of its queues has room.
class AreaReception : public Area {
public:
    void OnCharacterEnterFail(Handle<Character> visitor) override;
};

class AreaPowerRoom : public Area {};

} // namespace Velmor
