#pragma once

#include "game/park/camera/IInteractable.h"

namespace Platform {
class Camera;
struct Ray;
} // namespace Platform

namespace Velmor {

/// Decides, after every other update of the frame, whether the finger that has just lifted taps something in the park.
class InteractionManager : public Component {
public:
    static constexpr float INTERACTION_DELAY = 0.25f;
    static constexpr float RAY_CAST_DIST = 1000;

    static void Describe(Type<InteractionManager>& type);

    /// Refuses taps for a moment, or for this frame.
    static void DelayInteraction() { _interactionDelay = INTERACTION_DELAY; }
    static void DoBlockThisFrame() { _doBlockThisFrame = true; }

    /// Presses it whatever blocks taps. The camera stays where the interaction leaves it either way.
    static void ForceInteractablePress(Handle<IInteractable> interactable, bool keepLastCameraPosition = true);
    static void SetInteractable(Handle<IInteractable> interactable) { _currentInteractable = interactable; }
    /// The current interactable says that it is done.
    static void OnEndInteractScreenFlow();
    /// Asks the current interactable to close.
    static void ForceEndInteraction();
    void OnParkClose() { ForceEndInteraction(); }

    static Handle<IInteractable> _pCurrentInteractable() { return _currentInteractable; }
    /// Empty unless the current interactable is an area.
    static std::string GetCurrentInteractedAreaID();

    /// While it is not empty, this area alone can be tapped, whatever else blocks taps.
    static const std::string& _pFtueAreaId() { return _ftueAreaId; }
    static void _pFtueAreaId(std::string id) { _ftueAreaId = std::move(id); }
    static bool _pBlockAll() { return _blockAll; }
    static void _pBlockAll(bool block) { _blockAll = block; }

    static bool IsInteractionBlocked();
    static bool IsUIButtonBlockingInteraction();

    inline static Event<Handle<IInteractable>> _OnInteractableBegin;
    inline static Event<> _OnInteractableEnd;

private:
    void Created() override;
    void Started() override;
    void Destroyed() override;
    void LateTick() override;

    /// False when the tap was refused.
    bool HandleTap(Vec2 screenPoint) const;
    static void OnInteractablePressed(Handle<IInteractable> interactable);

    inline static Handle<Camera> _camera;
    inline static Handle<IInteractable> _currentInteractable;
    inline static float _interactionDelay = 0;
    inline static bool _doBlockThisFrame = false;
    /// The finger that is down now pressed a button that keeps taps from the park.
    inline static bool _isPressOnButton = false;
    inline static bool _blockAll = false;
    inline static std::string _ftueAreaId;
    inline static std::vector<Handle<SceneObject>> _raycastResults;

    /// Masks, with a bit for each layer: of areas, zones and the submarine; of visitors.
    int _interactLayer = 0;
    int _visitorLayer = 0;
};

} // namespace Velmor
