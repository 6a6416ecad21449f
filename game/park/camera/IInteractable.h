#pragma once

#include "game/Prelude.h"

namespace Platform {
class VirtualCamera;
}

namespace Velmor {

enum class EInteractableType { NULL_, AREA, RESEARCH, EXPANSION, CHARCACTER };

/// A component in the park that can be tapped, on the same object as its collider. Once pressed it is the current
/// interactable, and refuses all other taps, until it calls `InteractionManager::OnEndInteractScreenFlow`.
class IInteractable {
public:
    virtual EInteractableType _pInteractableType() const = 0;
    virtual void OnInteracted() = 0;
    /// Closes whatever the tap opened.
    virtual void EndInteraction() = 0;
    /// Whether it takes taps now.
    virtual bool _pIsActive() const = 0;
    virtual Handle<VirtualCamera> _pFocusCamera() const = 0;

protected:
    ~IInteractable() = default;
};

} // namespace Velmor
