#include "tools/debug/expose/ExposeIMGUI.h"

#include "platform/ui/Gui.h"
#include "tools/debug/expose/ExposedValue.h"

namespace BrellowEngine::ExposeIMGUI {

namespace {

class IMGUIBuilderEventHandler : public ExposeUI::IBuilderEventHandler {
    void OnValueField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData) override
    {
        DefaultValueFieldDrawer(rootObjectName, currFieldData);
    }
} _sIMGUIBuilderEventHandler;

} // namespace

void BuildObjectUI(Expose::Kind kind, const std::string& rootObjectName, Boxed rootObject, int maxDepth)
{
    ExposeUI::BuildObjectUI(kind, rootObjectName, rootObject, _sIMGUIBuilderEventHandler, maxDepth);
}

void DefaultValueFieldDrawer(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData)
{
    const std::string label = rootObjectName + "." + currFieldData._pDisplayPath().ToString();
    if (ExposedValue::IsBool(currFieldData)) {
        const bool wasOn = ExposedValue::IsOn(currFieldData);
        if (const bool isOn = Gui::FlowToggle(wasOn, label); isOn != wasOn)
            currFieldData._pValue(Ref::To(isOn));
        return;
    }

    Gui::FlowLabel(label);
    const std::string shown = ExposedValue::TextOf(currFieldData);
    if (const std::string typed = Gui::FlowTextField(shown); typed != shown)
        ExposedValue::SetFromText(currFieldData, typed);
}

} // namespace BrellowEngine::ExposeIMGUI
