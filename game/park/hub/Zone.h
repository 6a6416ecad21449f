#pragma once

#include "game/park/camera/IInteractable.h"
#include "game/park/data/ZoneData.h"

namespace Velmor {

class Area;

/// A part of a park that unlocks as a whole, with the areas placed under it.
class Zone : public Component, public IInteractable {
public:
    static void Describe(Type<Zone>& type);

    /// Switches its looks, and initialises its areas when it is unlocked.
    void Initialise(bool isUnLocked, bool isCurrentLayout, bool canUnlock);
    /// Its looks follow with the next `Initialise`.
    void Unlock();
    void SetData(Handle<ZoneData> data) { _data = data; }

    bool ContainsArea(std::string_view id) const;
    bool IsAreaUnlocked(std::string_view id) const;
    bool TryGetArea(std::string_view id, Handle<Area>& area) const;
    float GetTotalProcessTime() const;

    Handle<SceneObject> _pTransform() const { return &Owner(); }
    /// Its runtime copy of the record.
    Handle<ZoneData> _pData() const { return _runtimeZoneData; }
    const std::vector<Handle<Area>>& _pAreas() const { return _areas; }
    bool _pIsUnlocked() const { return _isUnlocked; }

    EInteractableType _pInteractableType() const override { return EInteractableType::EXPANSION; }
    void OnInteracted() override;
    void EndInteraction() override {}
    bool _pIsActive() const override { return _isUnlocked || _canUnlock; }
    Handle<VirtualCamera> _pFocusCamera() const override { return {}; }

private:
    void Created() override;

    Handle<ZoneData> _data;
    Handle<SceneObject> _layout;
    Handle<SceneObject> _locked;
    Handle<SceneObject> unlocked;
    Handle<SceneObject> _unlockPfxs;

    Owned<ZoneData> _runtimeZoneData;
    std::vector<Handle<Area>> _areas;
    bool _isUnlocked = false;
    bool _canUnlock = false;
};

} // namespace Velmor
