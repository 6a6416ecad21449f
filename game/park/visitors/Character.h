#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"
#include "game/park/camera/CullingGroupManager.h"
#include "game/park/camera/IInteractable.h"
#include "game/park/visitors/behaviours/BehaviourBase.h"
#include "game/ui/world/Emoji.h"
#include "platform/base/Geometry.h"

namespace Platform {
class Animator;
class Drawable;
class NavAgent;
class ParticleSystem;
} // namespace Platform

namespace Velmor {

class TipEmojiPopup;

enum class ECharacterType { VISITOR };
enum class ECharacterCarryItem { FISH_BAG };

/// A visitor. It walks where it is sent and runs one behaviour at a time; the areas decide what it does in them.
class Character : public Component,
                  public PrefabPool::IPoolCallbacks,
                  public CullingGroupManager::IDynamicMember,
                  public IInteractable {
public:
    enum class EMoveState { NULL_, PATHFINDING, MOVE_TO_VALID_START_POSITION, MOVE_TO_EXACT_END_POSITION };

    static void Describe(Type<Character>& type);

    virtual void StartBehaviour(EBehaviour behaviour, const BehaviourParameters& parameters = {});
    void EndBehaviour();

    /// Replaces the walk in progress. An exact walk leaves the navigation mesh for its last stretch if need be.
    void SetDestination(Vec3 destination, Callback<> onReachedDestination = {},
                        bool moveToExactDestinationPosition = false, bool isRunning = false);
    /// A walk to a point at the area's door, which ends with the area taking the visitor in.
    void WalkInto(Handle<Area> area, Vec3 destination, bool isRunning = false);
    /// A walk out of the area, which ends in its `FinishCharacterExit`.
    void WalkOutOf(Handle<Area> area, Vec3 destination);
    /// Gives up the walk in progress, without its callback.
    void StopWalking();
    void ToggleNavAgentActive(bool isActive);
    void SetNavAgentAreaMask(int layerMask);
    void SetAnimatorParam(int paramHashId, bool value);
    virtual void OnAgentReachedDestination();

    /// Picks the next area, and sets off.
    void OnExitArea();
    void OnClosingTime();
    void OnParkEventStart(Handle<ParkEventHandlerBase> parkEvent) { _parkEvent = parkEvent; }
    void OnParkEventEnd();

    void ShowEmoji(Emoji::EType type, float displayTime);
    Handle<TipEmojiPopup> ShowMoneyTip(float displayTime, Callback<Handle<TipEmojiPopup>> onClicked,
                                       Callback<Handle<TipEmojiPopup>> onHidden);
    void PlayPayPfx();
    virtual void AddCarryItem(ECharacterCarryItem carryItem);
    virtual void RemoveCarryItem() {}

    int _pId() const { return _id; }
    virtual ECharacterType _pCharacterType() const { return ECharacterType::VISITOR; }
    EBehaviour _pCurrentBehaviour() const
    {
        return _currentBehaviour ? _currentBehaviour->_pBehaviour() : EBehaviour::NULL_;
    }
    Handle<NavAgent> _pAgent() const { return _agent; }
    Vec3 _pPosition() const { return Owner().Position(); }
    Handle<SceneObject> _pTransform() const { return &Owner(); }
    float _pMoveSpeed() const { return _moveSpeed; }
    Handle<ParkEventHandlerBase> _pParkEvent() const { return _parkEvent; }
    /// None on the way from one area to the next.
    Handle<Area> _pArea() const { return _area; }
    void _pArea(const Handle<Area>& area) { _area = area; }
    Handle<AreaItemBase> _pAreaItem() const { return _areaItem; }
    void _pAreaItem(const Handle<AreaItemBase>& areaItem) { _areaItem = areaItem; }
    int _pNumOfAreasToVisit() const { return _numOfAreasToVisit; }
    void _pNumOfAreasToVisit(int count) { _numOfAreasToVisit = count; }

    void OnInstantiated(Handle<PrefabPool> pool) override;
    void OnAllocatedFromPool() override;
    void OnReturnToPool() override;

    Bounds _pBounds() const override { return {_pPosition(), Vec3(2)}; }
    void OnVisible() override { EnableRenderers(true); }
    void OnInvisible() override { EnableRenderers(false); }

    EInteractableType _pInteractableType() const override { return EInteractableType::CHARCACTER; }
    void OnInteracted() override;
    void EndInteraction() override {}
    bool _pIsActive() const override { return _pIsVisible(); }
    Handle<VirtualCamera> _pFocusCamera() const override { return _focusCamera; }

    Callback<> _OnReturnToPool;
    inline static Event<Handle<Character>, Handle<ParkEventHandlerBase>> _OnParkEventEnd;

private:
    void Tick() override;
    void Destroyed() override;

    void UpdateMovement();
    void BeginPathfinding();
    void FollowPath();
    bool StepStraightTowards(Vec3 point);
    void OnDestinationReached();
    void SetGait(bool isWalking, bool isRunning);

    void CheckForParkEvent();
    void WalkToRandomArea();
    Handle<Area> ChooseNextArea() const;
    void ReplaceShadowsWithBlob();
    void EnableRenderers(bool enabled);
    Vec3 BubblePosition() const;

    // All that the frame of a walking visitor reads lies together.
    BehaviourBase* _currentBehaviour = nullptr;
    Handle<NavAgent> _agent;
    Handle<ParkEventHandlerBase> _parkEvent;
    EMoveState _moveState = EMoveState::NULL_;
    bool _isRunning = false;
    /// Differs from `_isRunning` while the animator has yet to be told.
    bool _previouseRunningState = true;
    bool _moveToExactDestinationPosition = false;
    bool _hasRanToParkEvent = false;

    Vec3 _destination;
    Vec3 _validStartPositionOnNavMesh;
    Callback<> _onReachedDestination;
    /// The area that the walk in progress leads into or out of.
    Handle<Area> _walkArea;

    inline static int _sIdCount = 0;
    int _id = 0;
    Handle<Area> _area;
    Handle<AreaItemBase> _areaItem;
    int _numOfAreasToVisit = 0;
    float _moveSpeed = 0;
    Handle<Animator> _animator;
    std::vector<Handle<Drawable>> _renderers;
    Vec3 _originalScale{1, 1, 1};

    Handle<ParticleSystem> _payPfx;
    float _moveSpeedMin = 3.5f;
    float _moveSpeedMax = 4.5f;
    Handle<VirtualCamera> _focusCamera;
};

} // namespace Velmor
