#pragma once

#include "game/park/areas/data/AreaItemData.h"

#include <map>

namespace Platform {
class Material;
class ParticleSystem;
class VirtualCamera;
} // namespace Platform

namespace Velmor {

class Area;
class Character;
class CreatureBase;

/// One thing in an area that the player buys and upgrades. Each child of its child "Upgrades" is the look of a level;
/// at level 0 it is not bought.
class AreaItemBase : public Component {
public:
    static void Describe(Type<AreaItemBase>& type);

    // Its area calls these, while the item may still be inactive.
    virtual void Initialise();
    virtual void OnAreaUnlocked();

    /// Both raise the level by one, unless it is the highest. The price is the caller's business.
    virtual void Purchase();
    virtual void Upgrade();
    virtual bool HasUpgrades() const;

    virtual void OnCharacterEnter(Handle<Character> visitor);
    virtual void OnCharacterEnterFail(Handle<Character> /*visitor*/) {}
    virtual void OnCharacterExit(Handle<Character> /*visitor*/) {}
    virtual void OnStartNewDay() { _processTimer = 0; }
    virtual void Load();
    virtual void Save();

    /// Of the next level, with the area's modifier.
    double GetUpgradeCostMoney() const;
    double GetUpgradeCostGems() const;
    /// Of this level alone; of all levels so far; of the next level.
    int GetRatingBoost() const;
    int GetCurrentRatingBoost() const;
    int GetNextRatingBoost() const;
    int GetVisitorsPerMin() const;

    /// The camera of that level's object, counted from 0, or else the item's own.
    Handle<VirtualCamera> GetUpgradeFocusCamera(int index) const;
    Handle<VirtualCamera> GetCurrentUpgradeCamera() const { return GetUpgradeFocusCamera(_level - 1); }
    Handle<VirtualCamera> GetNextUpgradeCamera() const;
    /// Shows a ghost of the next level's object.
    void TogglePreview(bool show);
    void EnableUpgradeVisuals(bool doAnimation);

    virtual EAreaItemType _pAreaItemGroup() const { return EAreaItemType::NULL_; }
    int _pLevel() const { return _level; }
    virtual int _pMaxLevel() const { return Records()._pMaxLevel(); }
    bool _pIsUnlocked() const { return _level > 0; }
    bool _pIsMaxLevel() const { return _level >= _pMaxLevel(); }
    /// 1 at the highest level, and 0 below it.
    int _pNormalisedProgress() const { return _pMaxLevel() > 0 ? _level / _pMaxLevel() : 0; }
    Handle<Sprite> _pIcon() const;
    std::string _pNameText() const;
    std::string _pPurchaseText() const;
    std::string _pUpgradeText() const;
    float _pProcessTime() const;
    virtual float _pProcessTimerNormalised() const;
    Handle<AreaItemData> _pDefaultData() const { return _data; }
    /// None until the item is initialised.
    Handle<AreaItemData> _pRuntimeData() const { return _runtimeData; }
    Handle<VirtualCamera> _pFocusCamera() const { return _focusCamera; }
    const std::vector<Handle<SceneObject>>& _pUpgradeObjs() const { return _upgradeObjs; }
    /// The objects of the levels that it has reached.
    std::span<const Handle<SceneObject>> UnlockedUpgradeObjs() const;
    Handle<Area> _pArea() const { return _area; }
    Handle<CreatureBase> _pSpawnedCreature() const { return _spawnedCreature; }

    Event<> _OnPurchase;
    /// With the new level.
    Event<int> _OnUpgrade;

protected:
    AreaItemBase() = default;

    /// After a purchase or an upgrade.
    virtual void OnLevelRaised() {}

    Handle<Area> _area;
    Owned<AreaItemData> _runtimeData;
    int _level = 0;

private:
    /// The runtime data, or for an item without it a record of no levels, texts or icon: such an item costs, brings
    /// and says nothing.
    const AreaItemData& Records() const;
    void SetInitialLevel();
    void PrepareCameras();
    bool RaiseLevel();
    void HandleAnalytics() const;
    void AnimateUpgrade(Handle<SceneObject> upgradeObj);
    double WithAreaModifier(double cost) const;
    std::string LevelKey() const;

    Handle<AreaItemData> _data;
    Handle<ParticleSystem> _upgradeParticles;
    Handle<VirtualCamera> _focusCamera;
    /// Whether the objects of the lower levels stay in view.
    bool _layerUpgrades = false;
    Listeners<> _onPurchased;
    Listeners<> _onUpgraded;

    std::vector<Handle<SceneObject>> _upgradeObjs;
    std::map<int, Handle<VirtualCamera>> _upgradeCameras;
    float _processTimer = 0;
    Handle<CreatureBase> _spawnedCreature;
    Handle<SceneObject> _previewObj;
    Handle<Material> _previewMaterial;
};

/// Creatures and decoration: visitors do nothing with it.
class AreaItemVisual : public AreaItemBase {
public:
    EAreaItemType _pAreaItemGroup() const override { return EAreaItemType::VISUAL; }
};

/// A visitor who is handed to it leaves the park. No area hands visitors to it by itself: content binds an area's
/// entering visitors to it.
class AreaItemExit : public AreaItemBase {
public:
    static void Describe(Type<AreaItemExit>& type);

    void OnCharacterEnter(Handle<Character> visitor) override;
};

class AreaItemAttraction : public AreaItemBase {
public:
    struct WalkThroughPath {
        static void Describe(Type<WalkThroughPath>& type);

        std::vector<Handle<SceneObject>> _points;
    };

    static void Describe(Type<AreaItemAttraction>& type);

    void OnCharacterEnter(Handle<Character> visitor) override;
    void OnCharacterEnterFail(Handle<Character> visitor) override { OnCharacterExit(visitor); }

private:
    std::vector<WalkThroughPath> _walkThroughPaths;
};

} // namespace Velmor
