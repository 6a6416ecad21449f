#pragma once

#include "engine/lifecycle/expose/ExposeUI.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"

namespace BrellowEngine {

/// A row of an expose screen: a member's name, and a toggle or a text field that edits it.
class ExposeScreenEntryUI : public Component {
public:
    static void Describe(Type<ExposeScreenEntryUI>& type);

    void Initialise(std::string rootObjectName, const ExposeUI::ObjectData& fieldData);
    void Uninitialise();

private:
    void OnToggled(bool isOn);
    void OnEdited(std::string text);

    Handle<Label> _name;
    Handle<TextField> _input;
    Handle<Toggle> _toggle;
    std::string _rootObjectName;
    std::optional<ExposeUI::ObjectData> _fieldData;
};

} // namespace BrellowEngine
