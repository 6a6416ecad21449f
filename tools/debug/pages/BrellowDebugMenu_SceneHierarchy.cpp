/*
 * Lets a developer walk the scene tree by replacing the page's own buttons at each step. Without a
 * current object it lists the roots; with one it offers a switch, the parent, the children and the
 * components. Showing the page or choosing another object leads to OnCurrentObjectChanged, which
 * renews title, buttons and sizes together. Components open in one inspector page, reused for
 * each.
 */
#include "tools/debug/pages/BrellowDebugMenu_SceneHierarchy.h"

#include "engine/core/scene/SceneExtensions.h"
#include "platform/base/Text.h"
#include "platform/scene/Scenes.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

namespace BrellowEngine {

BrellowDebugMenu_SceneHierarchy::BrellowDebugMenu_SceneHierarchy(std::string menuName)
    : BrellowDebugMenu(menuName),
      _menuName(std::move(menuName)),
      _componentMenu(std::make_shared<BrellowDebugMenu_SystemObject>("COMPONENT"))
{}

void BrellowDebugMenu_SceneHierarchy::RefreshRootObjects()
{
    _rootObjects = Scenes::Roots();
    std::erase_if(_rootObjects, [](Handle<SceneObject> root) { return root->IsTemplate(); });
    // Sorted without regard to case; roots with equal names keep their scene order.
    std::ranges::stable_sort(_rootObjects, {}, [](Handle<SceneObject> root) { return Text::ToLower(root->Name()); });
}

std::string BrellowDebugMenu_SceneHierarchy::GetActiveStateButtonLabel(Handle<SceneObject> obj)
{
    return obj && obj->IsActive() ? BUTTON_LABEL_ON : BUTTON_LABEL_OFF;
}

void BrellowDebugMenu_SceneHierarchy::OnPreShow()
{
    // The roots come first, as the button rebuild reads them. The rebuild is called directly
    // because SetCurrentObject would return early for an unchanged object.
    RefreshRootObjects();
    OnCurrentObjectChanged();
}

void BrellowDebugMenu_SceneHierarchy::SetCurrentObject(Handle<SceneObject> obj)
{
    if (obj == _currObj)
        return;
    _currObj = obj;
    OnCurrentObjectChanged();
}

void BrellowDebugMenu_SceneHierarchy::OnCurrentObjectChanged()
{
    _debugMenuName = _currObj ? _menuName + ": " + Extensions::GetFullName(*_currObj) : _menuName;
    RefreshButtons();
    RecalculateSizes();
}

void BrellowDebugMenu_SceneHierarchy::ViewComponent(Handle<Component> comp)
{
    if (!comp)
        return;
    const TypeInfo& type = comp->ActualType();
    _componentMenu->Reset();
    // The target is looked up through the handle at each call, so a destroyed component yields an
    // empty reference.
    _componentMenu->SetTarget(Extensions::GetFullName(*comp) + "/" + type.name, &type,
                              [comp] { return comp ? Ref::ToObject(*comp) : Ref(); });
    BrellowDebugMenuManager::_pInstance()->NavigateTo(_componentMenu);
}

void BrellowDebugMenu_SceneHierarchy::RefreshButtons()
{
    // Only this page's own buttons go; the back button stays.
    RemoveButtons(std::exchange(_myButtons, {}));
    if (_currObj) {
        AddSelectionButtons(_currObj);
        return;
    }
    for (const Handle<SceneObject> root : _rootObjects)
        if (root)
            AddObjectButton(root->Name(), root);
}

void BrellowDebugMenu_SceneHierarchy::AddSelectionButtons(Handle<SceneObject> selected)
{
    // The action is tied to the selected object, while the label function copes with its loss by
    // showing the off label.
    _myButtons.push_back(AddButton([selected] { return GetActiveStateButtonLabel(selected); },
                                   {selected.Get(), [selected] { selected->SetActive(!selected->IsActive()); }}));
    // A root has no parent, so this button then leads back to the list of roots.
    AddObjectButton(PARENT_BUTTON_LABEL, selected->Parent());
    for (const Handle<SceneObject> child : selected->Children())
        AddObjectButton(child->Name(), child);
    for (const Handle<Component> component : selected->GetComponents<Component>()) {
        _myButtons.push_back(
            AddButton("# " + component->ActualType().name, {this, [this, component] { ViewComponent(component); }}));
    }
}

void BrellowDebugMenu_SceneHierarchy::AddObjectButton(std::string label, Handle<SceneObject> obj)
{
    _myButtons.push_back(AddButton(std::move(label), {this, [this, obj] { SetCurrentObject(obj); }}));
}

} // namespace BrellowEngine
