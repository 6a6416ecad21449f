#pragma once

#include "engine/ui/lists/ScrollingPooledList.h"
#include "engine/ui/screens/ScreenBase.h"
#include "tools/debug/expose/ExposeScreenEntryUI.h"

namespace BrellowEngine {

/// A screen that lists the marked values of some objects, one editable row each.
template <class ExposeAttributeT>
class ExposeScreenBase : public ScreenBase,
                         public ExposeUI::IBuilderEventHandler,
                         public ScrollingPooledListBase::IOwner {
public:
    static void Describe(Type<ExposeScreenBase>& type)
    {
        type.template Base<ScreenBase>();
        type.Field("_list", &ExposeScreenBase::_list);
    }

    int _pElementCount() const override { return static_cast<int>(_entries.size()); }

protected:
    void ClearEntries() { _entries.clear(); }
    void BeginBuildEntries() { ClearEntries(); }

    void BuildObjectEntries(const std::string& objectName, Boxed obj)
    {
        ExposeUI::BuildObjectUI<ExposeAttributeT>(objectName, obj, *this);
    }

    void EndBuildEntries()
    {
        if (!_list)
            return;
        _list->OnElementCountChanged();
        // Rows that stayed in place still edit the members of the last showing.
        _list->FullReset();
    }

private:
    struct EntryData {
        std::string _rootObjectName;
        ExposeUI::ObjectData _fieldData;
    };

    void OnValueField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData) override
    {
        _entries.push_back({rootObjectName, currFieldData});
    }

    void InitialiseElementUI(Handle<SceneObject> elementUI, int elementIdx) override
    {
        const EntryData& entry = _entries.at(static_cast<size_t>(elementIdx));
        elementUI->GetComponent<ExposeScreenEntryUI>()->Initialise(entry._rootObjectName, entry._fieldData);
    }

    void UninitialiseElementUI(Handle<SceneObject> elementUI, int) override
    {
        elementUI->GetComponent<ExposeScreenEntryUI>()->Uninitialise();
    }

    Handle<ScrollingPooledListBase> _list;
    std::vector<EntryData> _entries;
};

} // namespace BrellowEngine
