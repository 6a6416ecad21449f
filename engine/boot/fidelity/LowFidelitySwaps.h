#pragma once

// What a scene gives up on a weak device. Each component decides once, when it is created.

#include "engine/lifecycle/singletons/BrellowScriptableSingleton.h"
#include "platform/render/Material.h"

namespace BrellowEngine {

/// The cheaper stand-in for each material that has one.
class LowFidelityMaterialLookUp : public BrellowScriptableSingleton<LowFidelityMaterialLookUp> {
public:
    struct Row {
        static void Describe(Type<Row>& type);

        Handle<Material> _normalMaterial;
        Handle<Material> _loFiMaterial;
    };

    static void Describe(Type<LowFidelityMaterialLookUp>& type);

    /// From the first row that names the material; none without one.
    Handle<Material> GetLowFidelityMaterial(Handle<Material> normalMaterial) const;

    std::vector<Row> _rows;

private:
    void Initialise() override;

    std::unordered_map<Handle<Material>, Handle<Material>> _dict;
};

class LowFidelityMaterialSwap : public Component {
public:
    static void Describe(Type<LowFidelityMaterialSwap>& type);

    /// Without one, the look-up table decides.
    Handle<Material> _lowFiMaterial;
    /// When set, only this material is swapped.
    Handle<Material> _specificNormalMaterial;
    bool _affectChildren = false;

private:
    void Created() override;
    void Swap(SceneObject& object) const;
};

/// Disables the listed components, or without any its whole object.
class DeactivateOnLowFidelity : public Component {
public:
    static void Describe(Type<DeactivateOnLowFidelity>& type);

private:
    void Created() override;

    std::vector<Handle<Component>> _components;
};

class SwapGameObjectOnLowFidelity : public Component {
public:
    static void Describe(Type<SwapGameObjectOnLowFidelity>& type);

private:
    void Created() override;

    Handle<SceneObject> originalGO;
    Handle<SceneObject> lowFiGO;
};

} // namespace BrellowEngine
