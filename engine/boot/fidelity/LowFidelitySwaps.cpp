/*
 * Swaps materials, switches off components or exchanges objects when `FidelityFacade` reports a
 * weak device. The components act in `Created` and leave the scene as it was laid out on a
 * stronger device. A material swap without a material of its own asks the shared look-up table,
 * which searches its rows directly while its map is empty.
 */
#include "engine/boot/fidelity/LowFidelitySwaps.h"

#include "engine/boot/fidelity/FidelityFacade.h"
#include "platform/render/Drawable.h"

namespace BrellowEngine {

void LowFidelityMaterialLookUp::Row::Describe(Type<Row>& type)
{
    type.Field("_normalMaterial", &Row::_normalMaterial);
    type.Field("_loFiMaterial", &Row::_loFiMaterial);
}

void LowFidelityMaterialLookUp::Describe(Type<LowFidelityMaterialLookUp>& type)
{
    type.Field("_rows", &LowFidelityMaterialLookUp::_rows);
}

void LowFidelityMaterialLookUp::Initialise()
{
    for (const Row& row : _rows) {
        // `emplace` keeps an existing entry, so of several rows for one material the first wins,
        // as in the linear search of `GetLowFidelityMaterial`.
        if (row._normalMaterial)
            _dict.emplace(row._normalMaterial, row._loFiMaterial);
    }
}

Handle<Material> LowFidelityMaterialLookUp::GetLowFidelityMaterial(Handle<Material> normalMaterial) const
{
    if (!normalMaterial)
        return nullptr;
    // The map is empty until `Initialise` has filled it; the search through the rows below gives
    // the same answer without it.
    if (!_dict.empty())
        return _dict.contains(normalMaterial) ? _dict.at(normalMaterial) : nullptr;
    const auto row =
        std::ranges::find_if(_rows, [&](const Row& each) { return each._normalMaterial == normalMaterial; });
    return row == _rows.end() ? nullptr : row->_loFiMaterial;
}

void LowFidelityMaterialSwap::Describe(Type<LowFidelityMaterialSwap>& type)
{
    type.Field("_lowFiMaterial", &LowFidelityMaterialSwap::_lowFiMaterial);
    type.Field("_specificNormalMaterial", &LowFidelityMaterialSwap::_specificNormalMaterial);
    type.Field("_affectChildren", &LowFidelityMaterialSwap::_affectChildren);
}

void LowFidelityMaterialSwap::Created()
{
    if (FidelityFacade::_pIsLowFidelity())
        Swap(Owner());
}

void LowFidelityMaterialSwap::Swap(SceneObject& object) const
{
    const Handle<Drawable> drawable = object.GetComponent<Drawable>();
    const Handle<Material> normal = drawable ? drawable->GetMaterial() : nullptr;
    // Without a specific material, whatever the object has is a candidate.
    if (normal && (!_specificNormalMaterial || normal == _specificNormalMaterial)) {
        const Handle<Material> cheap =
            _lowFiMaterial ? _lowFiMaterial : LowFidelityMaterialLookUp::_pInstance()->GetLowFidelityMaterial(normal);
        if (cheap)
            drawable->SetMaterial(cheap);
    }

    if (!_affectChildren)
        return;
    // The recursion reaches the whole subtree, and goes on below objects that have no drawable or
    // were not swapped.
    for (const Handle<SceneObject>& child : object.Children())
        Swap(*child);
}

void DeactivateOnLowFidelity::Describe(Type<DeactivateOnLowFidelity>& type)
{
    type.Field("_components", &DeactivateOnLowFidelity::_components);
}

void DeactivateOnLowFidelity::Created()
{
    if (!FidelityFacade::_pIsLowFidelity())
        return;
    if (_components.empty())
        Owner().SetActive(false);
    // Empty entries in the list are skipped, but they still make it non-empty, so the object
    // itself stays active.
    for (const Handle<Component>& component : _components) {
        if (component)
            component->SetEnabled(false);
    }
}

void SwapGameObjectOnLowFidelity::Describe(Type<SwapGameObjectOnLowFidelity>& type)
{
    type.Field("originalGO", &SwapGameObjectOnLowFidelity::originalGO);
    type.Field("lowFiGO", &SwapGameObjectOnLowFidelity::lowFiGO);
}

void SwapGameObjectOnLowFidelity::Created()
{
    if (!FidelityFacade::_pIsLowFidelity())
        return;
    originalGO->SetActive(false);
    lowFiGO->SetActive(true);
}

} // namespace BrellowEngine
