#include "tools/debug/expose/ExposeScreenEntryUI.h"

#include "tools/debug/expose/ExposedValue.h"

namespace BrellowEngine {

void ExposeScreenEntryUI::Describe(Type<ExposeScreenEntryUI>& type)
{
    type.Field("_name", &ExposeScreenEntryUI::_name);
    type.Field("_input", &ExposeScreenEntryUI::_input);
    type.Field("_toggle", &ExposeScreenEntryUI::_toggle);
}

void ExposeScreenEntryUI::Initialise(std::string rootObjectName, const ExposeUI::ObjectData& fieldData)
{
    _rootObjectName = std::move(rootObjectName);
    _fieldData = fieldData;
    if (_name)
        _name->SetText(_rootObjectName + "." + fieldData._pDataPath().ToString());

    const bool isBool = ExposedValue::IsBool(fieldData);
    const bool isText = !isBool && ExposeUtils::IsValueType(*fieldData._pType());
    if (_toggle && isBool) {
        _toggle->SetOn(ExposedValue::IsOn(fieldData));
        _toggle->OnChanged.Add(this, &ExposeScreenEntryUI::OnToggled);
    }
    if (_input && isText) {
        _input->SetText(ExposedValue::TextOf(fieldData));
        _input->OnEndEdit.Add(this, &ExposeScreenEntryUI::OnEdited);
    }

    if (_input)
        _input->Owner().SetActive(isText);
    if (_toggle)
        _toggle->Owner().SetActive(isBool);
}

void ExposeScreenEntryUI::Uninitialise()
{
    // The handlers go before the controls are cleared, so that clearing writes into no member.
    _fieldData.reset();
    if (_name)
        _name->SetText("");
    if (_input) {
        _input->OnEndEdit.Clear();
        _input->SetText("");
    }
    if (_toggle) {
        _toggle->OnChanged.Clear();
        _toggle->SetOn(false);
    }
}

void ExposeScreenEntryUI::OnToggled(bool isOn)
{
    _fieldData.value()._pValue(Ref::To(isOn));
}

void ExposeScreenEntryUI::OnEdited(std::string text)
{
    ExposedValue::SetFromText(_fieldData.value(), text);
}

} // namespace BrellowEngine
