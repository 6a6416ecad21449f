#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Fades, locks or lets touches through everything at and below its object. An alpha of 0 still catches touches.
class Group final : public Component {
public:
    static void Describe(Type<Group>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;
};

} // namespace Platform
