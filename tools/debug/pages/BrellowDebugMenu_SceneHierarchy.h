#pragma once

#include "tools/debug/pages/BrellowDebugMenu_SystemObject.h"

namespace BrellowEngine {

/// Browses the live scene objects, switches them on and off, and opens their components in the inspector.
class BrellowDebugMenu_SceneHierarchy : public BrellowDebugMenu {
public:
    static constexpr const char* PARENT_BUTTON_LABEL = "^";
    static constexpr const char* BUTTON_LABEL_ON = "[ON]";
    static constexpr const char* BUTTON_LABEL_OFF = "[OFF]";

    explicit BrellowDebugMenu_SceneHierarchy(std::string menuName);

    /// None returns to the list of roots.
    void SetCurrentObject(Handle<SceneObject> obj);
    void ViewComponent(Handle<Component> comp);
    static void RefreshRootObjects();
    static std::string GetActiveStateButtonLabel(Handle<SceneObject> obj);

protected:
    void OnPreShow() override;

private:
    void OnCurrentObjectChanged();
    void RefreshButtons();
    void AddObjectButton(std::string label, Handle<SceneObject> obj);
    void AddSelectionButtons(Handle<SceneObject> selected);

    inline static std::vector<Handle<SceneObject>> _rootObjects;

    std::string _menuName;
    Handle<SceneObject> _currObj;
    std::vector<Button> _myButtons;
    std::shared_ptr<BrellowDebugMenu_SystemObject> _componentMenu;
};

} // namespace BrellowEngine
