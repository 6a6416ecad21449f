#pragma once

#include "tools/debug/menu/BrellowDebugMenu.h"

namespace BrellowEngine {

/// The inspector: it walks into an object's described members and list elements.
class BrellowDebugMenu_SystemObject : public BrellowDebugMenu {
public:
    /// A component or asset that adds buttons of its own while it is inspected.
    class ITarget {
    public:
        virtual void OnRefreshButtons(const std::function<void(const Button&)>& addButton,
                                      BrellowDebugMenu& parentMenuForButtonConstructor) = 0;

    protected:
        ~ITarget() = default;
    };

    /// Finds the value anew at each use, as the game may move or destroy it at any time. Empty once it is gone.
    using WeakValue = std::function<Boxed()>;

    explicit BrellowDebugMenu_SystemObject(std::string menuName);

    void Reset();
    void SetTarget(std::string path, const TypeInfo* type, WeakValue target);
    void SetTargetPrevious();

    std::string _pCurrentPath() const { return _levels.empty() ? "" : _levels.back().path; }
    const TypeInfo* _pCurrentType() const { return _levels.empty() ? nullptr : _levels.back().type; }
    Boxed _pCurrentTarget() const { return _levels.empty() ? Boxed() : _levels.back().target(); }

private:
    struct Level {
        std::string path;
        const TypeInfo* type = nullptr;
        WeakValue target;
    };

    void Refresh();
    void RefreshButtons();
    void AddElementButtons(Ref list);
    void AddMemberButtons(const TypeInfo& type);
    /// `step` leads from the current target to the value that the button opens.
    void AddStepButton(std::string label, std::string pathStep, const TypeInfo& declaredType,
                       std::function<Boxed(Boxed)> step);
    std::string TargetText() const;

    std::vector<Level> _levels;
    std::vector<Button> _myButtons;
};

} // namespace BrellowEngine
