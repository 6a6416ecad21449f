#pragma once

#include "platform/ui/Control.h"

namespace Platform {

/// Shows the chosen option in the first label at or below it, and opens a list of them all when it is clicked.
class Dropdown : public Control {
public:
    static void Describe(Type<Dropdown>& type);

    void SetOptions(std::vector<std::string> options);

    int Index() const { return _index; }
    /// Clamps, and raises `OnChanged` when that changes it.
    void SetIndex(int index);

    void OnPointerClick(const PointerEvent& event) override;

    Listeners<int> OnChanged;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void SetIndexSilently(int index);
    void Open();
    void Close();

    std::vector<std::string> _options;
    int _index = 0;
    Handle<SceneObject> _list;
};

} // namespace Platform
