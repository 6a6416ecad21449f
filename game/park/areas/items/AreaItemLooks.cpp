/*
 * Shows an item's level in the scene: which upgrade objects are active, the jump and sound of a
 * new level, and the ghost of the next one. Level n is the object at index n - 1, so _level itself
 * is the index of the next object. EnableUpgradeVisuals works from the current _level and must be
 * called after it changes.
 */
#include "game/park/areas/items/AreaItemBase.h"

#include "engine/ui/sound/SoundFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/creatures/CreatureBase.h"
#include "game/park/pools/ObjectPool.h"
#include "platform/animation/Tween.h"
#include "platform/render/Drawable.h"

namespace Velmor {
namespace {

constexpr float JUMP_HEIGHT = 2;
constexpr float JUMP_SECONDS = 0.25f;
constexpr const char* PREVIEW_SUFFIX = "_preview";
/// Keeps the preview from flickering against what already stands there.
constexpr float PREVIEW_OFFSET = 0.1f;

} // namespace

void AreaItemBase::EnableUpgradeVisuals(bool doAnimation)
{
    // With fewer objects than levels reached, whatever is in view stays as it is.
    if (std::ssize(_upgradeObjs) < _level)
        return;

    const int current = _level - 1;
    for (int i = 0; i < std::ssize(_upgradeObjs); ++i) {
        // At level 2 of 3, layering shows objects 0 and 1, and otherwise only object 1 shows. At
        // level 0, current is -1 and both tests turn everything off.
        if (_upgradeObjs[i])
            _upgradeObjs[i]->SetActive(_layerUpgrades ? i <= current : i == current);
    }
    if (current < 0 || !_upgradeObjs[current])
        return;

    if (doAnimation)
        AnimateUpgrade(_upgradeObjs[current]);
    if (_layerUpgrades) {
        _spawnedCreature = _upgradeObjs[current]->GetComponentInChildren<CreatureBase>();
        // Only a purchase or upgrade spawns the creature; unlocking the area passes false. The
        // flag is true for the item's first level.
        if (doAnimation && _spawnedCreature)
            _spawnedCreature->Spawn(_area, _level == 1, {});
    }
}

void AreaItemBase::AnimateUpgrade(Handle<SceneObject> upgradeObj)
{
    if (const Handle<SceneObject> effect = ObjectPool::GetSpawnPfx())
        effect->SetPosition(upgradeObj->Position());
    // The jump ends at the object's own local position, so it lands where it started.
    Tween::JumpLocal(upgradeObj, upgradeObj->LocalPosition(), JUMP_HEIGHT, 1, JUMP_SECONDS).Ease(EEase::LINEAR);
    if (SoundFacade::_pExists())
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::AUDIO_GROUP_ITEM_UPGRADE);
}

void AreaItemBase::TogglePreview(bool show)
{
    // The old ghost goes first, so there is never more than one. RaiseLevel does not call this, so
    // a ghost stays until the next call.
    Destroy(std::exchange(_previewObj, {}));
    if (!show || _pIsMaxLevel() || _level >= std::ssize(_upgradeObjs) || !_upgradeObjs[_level])
        return;

    const Handle<SceneObject> next = _upgradeObjs[_level];
    _previewObj = Instantiate(next, next->Position() + (Math::Up + next->Forward()) * PREVIEW_OFFSET, next->Rotation());
    // The copy is given no parent here, so the original's world scale becomes its local scale to
    // keep the size equal.
    _previewObj->SetLocalScale(next->WorldScale());
    _previewObj->SetName(Name() + PREVIEW_SUFFIX);
    // The next level's object is normally switched off, and its copy would be too.
    _previewObj->SetActive(true);
    for (const Handle<Drawable>& drawable : _previewObj->GetComponentsInChildren<Drawable>()) {
        drawable->SetMaterials({_previewMaterial});
        drawable->SetCastsShadow(false);
        drawable->SetReceivesShadow(false);
    }
}

} // namespace Velmor
