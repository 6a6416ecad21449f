/*
 * Carries a visitor through its reuse by a pool and through its day. OnInstantiated does the
 * one-time setup, OnAllocatedFromPool resets what the last use left, and OnReturnToPool stops what
 * is still running. In between, Tick advances the behaviour, then the walk, then looks out for a
 * show. Behaviours come from a pool of their own, and leaving an area or closing time can replace
 * the one in progress.
 */
#include "game/park/visitors/Character.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/pools/ObjectPool.h"
#include "game/park/shows/ParkEventHandlerBase.h"
#include "game/park/visitors/behaviours/BehaviourPool.h"
#include "game/ui/world/TipEmojiPopup.h"
#include "platform/animation/Animator.h"
#include "platform/animation/VirtualCamera.h"
#include "platform/base/Random.h"
#include "platform/content/Resources.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/Drawable.h"
#include "platform/render/ParticleSystem.h"

namespace Velmor {
namespace {

constexpr std::string_view DEBUG_LOG_PREFIX = "[Character] ";
constexpr Vec3 CAMERA_POS_OFFSET{-20, 30, 25};
constexpr Vec3 BLOB_SHADOW_POSITION{0, 0.1f, 0};
constexpr float EMOJI_POS_OFFSET = 3.5f;
constexpr float EMOJI_SECONDS = 2;
constexpr float AGENT_ANGULAR_SPEED = 9999;
constexpr float AGENT_ACCELERATION = 20;

} // namespace

void Character::Describe(Type<Character>& type)
{
    type.Field("_payPfx", &Character::_payPfx);
    type.Field("_moveSpeedMin", &Character::_moveSpeedMin);
    type.Field("_moveSpeedMax", &Character::_moveSpeedMax);
    type.Field("_focusCamera", &Character::_focusCamera);
}

void Character::OnInstantiated(Handle<PrefabPool>)
{
    _id = _sIdCount++;
    _agent = Owner().GetOrAddComponent<NavAgent>();
    _agent->SetAngularSpeed(AGENT_ANGULAR_SPEED);
    _agent->SetAcceleration(AGENT_ACCELERATION);
    _agent->SetEnabled(false);

    // Comes before _renderers is gathered, so that the blob is on the list and gets hidden with
    // the rest of the visitor when out of view.
    ReplaceShadowsWithBlob();
    // A tip and an emoji bubble are carried at once, and visitors take them all day.
    Owner().ReserveChildren(2);
    _animator = GetComponentInChildren<Animator>();
    _renderers = GetComponentsInChildren<Drawable>();
    _originalScale = Owner().LocalScale();
}

void Character::ReplaceShadowsWithBlob()
{
    for (const Handle<Drawable>& renderer : GetComponentsInChildren<Drawable>()) {
        renderer->SetCastsShadow(false);
        renderer->SetReceivesShadow(false);
    }
    // Models that bring a round shadow of their own need no such resource.
    if (const auto blobShadow = Resources::Load<SceneObject>("BlobShadow"))
        Instantiate(blobShadow, &Owner())->SetLocalPosition(BLOB_SHADOW_POSITION);
}

void Character::OnAllocatedFromPool()
{
    ParkManager::AddCharacter(_id, this);
    _moveSpeed = Random::Range(_moveSpeedMin, _moveSpeedMax);
    _agent->SetSpeed(_moveSpeed);
    _areaItem = {};
    _area = {};
    Owner().SetParent({});
    Owner().SetLocalScale(_originalScale);
    if (const ParkData::ParkInfo* park = ParkManager::_pParkInfo())
        _numOfAreasToVisit = Random::Range(park->_roamMinAreas, park->_roamMaxAreas);

    _pIsVisible(true);
    _pWasVisible(true);
    RegisterCullingMember();
    EnableRenderers(true);
}

void Character::OnReturnToPool()
{
    StopAllRoutines();
    EndBehaviour();
    ParkManager::RemoveCharacter(_id);
    UnRegisterCullingMember();
    StopWalking();
    ToggleNavAgentActive(false);
    _parkEvent = {};
    _hasRanToParkEvent = false;
    // In the pool a tip would never expire, and would keep another visitor from offering one. Visitors leave all the
    // time, so the lists keep their room; they are walked by index, as a hidden tip's listeners may search again.
    static auto& tips = *new std::vector<Handle<TipEmojiPopup>>;
    // Made with new and not deleted, so no destructor runs on the lists at program exit.
    static auto& emojis = *new std::vector<Handle<Emoji>>;
    Owner().GetComponentsInChildren(tips, EInactive::INCLUDE);
    // The copied handle stays valid through the call even if a listener refills the list.
    for (size_t i = 0; i < tips.size(); ++i)
        Handle<TipEmojiPopup>(tips[i])->HidePopup();
    Owner().GetComponentsInChildren(emojis, EInactive::INCLUDE);
    for (size_t i = 0; i < emojis.size(); ++i)
        Handle<Emoji>(emojis[i])->Remove();
    // Comes last, so a listener finds the visitor with its behaviour, walk and bubbles already
    // cleared away.
    _OnReturnToPool();
}

void Character::Destroyed()
{
    EndBehaviour();
    UnRegisterCullingMember();
}

void Character::Tick()
{
    if (_currentBehaviour)
        _currentBehaviour->OnUpdate();
    // Runs after the behaviour, so a walk that OnUpdate has just ordered can already move in this
    // frame.
    if (_moveState != EMoveState::NULL_)
        UpdateMovement();
    if (!_hasRanToParkEvent && _parkEvent)
        CheckForParkEvent();
}

void Character::StartBehaviour(EBehaviour behaviour, const BehaviourParameters& parameters)
{
    EndBehaviour();
    _currentBehaviour = BehaviourPool::GetBehaviourFromPool(behaviour);
    // Stored before OnStart is called, so that _pCurrentBehaviour already names the new behaviour
    // inside it. If the pool has none, the visitor is left without one.
    if (_currentBehaviour)
        _currentBehaviour->OnStart(this, parameters);
}

void Character::EndBehaviour()
{
    // The member is emptied before the call, so OnEndBehaviour can lead back here without ending
    // the behaviour twice; a second EndBehaviour does nothing.
    if (BehaviourBase* behaviour = std::exchange(_currentBehaviour, nullptr))
        behaviour->OnEndBehaviour();
}

void Character::OnExitArea()
{
    // The cast needs enumerators that count up from 0 without gaps.
    ShowEmoji(static_cast<Emoji::EType>(Random::Index(Enumerators<Emoji::EType>().size())), EMOJI_SECONDS);
    SetNavAgentAreaMask(ALL_NAV_AREAS);
    // ChooseNextArea reads _area, which is why that member is cleared only at the end.
    if (const Handle<Area> nextArea = ChooseNextArea())
        StartBehaviour(EBehaviour::WALK_TO_AREA, {.area = nextArea});

    if (_agent)
        _agent->SetSpeed(_moveSpeed);
    _areaItem = {};
    _area = {};
}

Handle<Area> Character::ChooseNextArea() const
{
    const ParkData::ParkInfo* park = ParkManager::_pParkInfo();
    // The count matters only under random roaming: at 0 or below the visitor heads for the exit.
    // Otherwise the present area decides the next, and an area without runtime data gives null, on
    // which OnExitArea starts no behaviour.
    if (_numOfAreasToVisit <= 0 && park && park->_randomRoaming)
        return ParkManager::_pExitArea();
    if (_area)
        return _area->_pRuntimeData() ? ParkManager::GetNextArea(_area->_pRuntimeData()->ID) : nullptr;

    Log::Error("{} Character has no Area assigned! Assiging Reception Area", DEBUG_LOG_PREFIX);
    return ParkManager::GetArea(GlobalDefines::RECEPTION_AREA_ID);
}

void Character::OnClosingTime()
{
    // A ride is not broken off; other visitors, even those with no behaviour, are sent out at
    // once.
    if (_pCurrentBehaviour() != EBehaviour::RIDE_ATTRACTION)
        StartBehaviour(EBehaviour::EXIT_PARK);
}

// Tick calls this until the visitor has set off once. A busy visitor keeps its event and is tested
// again each time, so it can still go once it is free and in range. One that is already running to
// an event drops the handle instead.
void Character::CheckForParkEvent()
{
    const EBehaviour behaviour = _pCurrentBehaviour();
    const bool isFree = behaviour == EBehaviour::NULL_ || behaviour == EBehaviour::WALK_TO_AREA;
    if ((!isFree && behaviour != EBehaviour::RUN_TO_EVENT) || _area.As<AreaReception>())
        return;

    if (behaviour == EBehaviour::RUN_TO_EVENT) {
        _parkEvent = {};
    } else if (_parkEvent->IsCharacterInRange(_pPosition())) {
        StartBehaviour(EBehaviour::RUN_TO_EVENT, {.parkEvent = _parkEvent});
        // Stops further checks, while _parkEvent stays set for OnParkEventEnd to pass on.
        _hasRanToParkEvent = true;
    }
}

void Character::OnParkEventEnd()
{
    if (_currentBehaviour) {
        if (_pCurrentBehaviour() == EBehaviour::RUN_TO_EVENT) {
            EndBehaviour();
            WalkToRandomArea();
        }
        // Raised before _parkEvent is cleared, as listeners are given the handle. A runner whose
        // behaviour was ended just above is still reported.
        _OnParkEventEnd.Raise(this, _parkEvent);
    }
    _parkEvent = {};
    _hasRanToParkEvent = false;
}

void Character::WalkToRandomArea()
{
    const Handle<Area> area =
        CollectionExtensions::GetRandom(ParkManager::GetAllAreas(ParkManager::VISITOR_ROAMING_IGNORED_AREAS));
    if (const Handle<SceneObject> enterPoint = area ? area->GetClosestEnterPoint(_pPosition()) : nullptr)
        WalkInto(area, enterPoint->Position());
}

void Character::OnInteracted()
{
    // The offset is fixed in world axes: a visitor at (10, 0, 5) puts the tracker at (-10, 30,
    // 30).
    if (CameraController::_pExists())
        CameraController::_pInstance()->_pCameraTrackerPosition(_pPosition() + CAMERA_POS_OFFSET);
    InteractionManager::ForceEndInteraction();
    InteractionManager::OnEndInteractScreenFlow();
}

Vec3 Character::BubblePosition() const
{
    return _pPosition() + Owner().Up() * EMOJI_POS_OFFSET;
}

void Character::ShowEmoji(Emoji::EType type, float displayTime)
{
    const Handle<SceneObject> bubble = _pIsVisible() ? ObjectPool::GetEmoji(BubblePosition(), {}, &Owner()) : nullptr;
    if (const Handle<Emoji> emoji = bubble ? bubble->GetComponent<Emoji>() : nullptr)
        emoji->Show(type, displayTime);
}

Handle<TipEmojiPopup> Character::ShowMoneyTip(float displayTime, Callback<Handle<TipEmojiPopup>> onClicked,
                                              Callback<Handle<TipEmojiPopup>> onHidden)
{
    const Handle<SceneObject> bubble = _pIsVisible() ? ObjectPool::GetTip(BubblePosition(), {}, &Owner()) : nullptr;
    const Handle<TipEmojiPopup> tip = bubble ? bubble->GetComponent<TipEmojiPopup>() : nullptr;
    if (tip)
        tip->ShowPopup(_id, displayTime, std::move(onClicked), std::move(onHidden));
    // Null if the visitor is out of view or no bubble came; neither callback has then been passed
    // on, so the caller must not wait for them.
    return tip;
}

void Character::PlayPayPfx()
{
    if (_pIsVisible() && _payPfx && !Area::_pIsShowingAnyPOICamera())
        _payPfx->Play();
}

void Character::AddCarryItem(ECharacterCarryItem carryItem)
{
    Log::Info("{0} AddCarryItem :: {1}", DEBUG_LOG_PREFIX, EnumName(carryItem));
}

void Character::EnableRenderers(bool enabled)
{
    for (const Handle<Drawable>& renderer : _renderers) {
        if (renderer)
            renderer->SetEnabled(enabled);
    }
}

} // namespace Velmor
