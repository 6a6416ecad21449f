#pragma once

#include "engine/lifecycle/expose/ExposeUI.h"
#include "platform/base/Json.h"

/// Fills exposed members from a JSON document that mirrors them by display name and position. What the document lacks
/// or gets wrong stays as it is, and no list changes its length.
namespace BrellowEngine::ExposeJson {

using DSetFieldValue = std::function<void(const std::string& rootObjectName, const ExposeUI::ObjectData& fieldData,
                                          const Json& valueData)>;

/// Sets booleans, numbers and texts that hold a value already, and only when they change.
void DefaultSetFieldValue(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData,
                          const Json& valueData);

class Reader : public ExposeUI::IBuilderEventHandler {
public:
    Reader(Json document, DSetFieldValue customSetFieldValue);

    void OnValueField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData) override;
    void OnArrayField(const std::string&, const ExposeUI::ObjectData& currFieldData,
                      bool& wantBuildElementsOut) override;
    void OnArrayElementsEnd(const std::string&, const ExposeUI::ObjectData&) override;
    void OnObjectField(const std::string&, const ExposeUI::ObjectData& currFieldData,
                       bool& wantBuildFieldsOut) override;
    void OnObjectFieldsEnd(const std::string&, const ExposeUI::ObjectData&) override;

private:
    bool HasCurrent(std::string_view event) const;
    bool CanEnter(std::string_view event, const ExposeUI::ObjectData& field) const;
    bool Enter(const ExposeUI::ObjectData& field, Json::Kind kind);
    void Leave(std::string_view event, Json::Kind kind, std::string_view complaint);

    DSetFieldValue _setFieldValue;
    /// The node of the object or array being walked is last.
    std::vector<Json> _nodes;
};

template <class ExposeAttributeT>
void ReadJsonObject(const std::string& targetName, Ref targetObj, const Json& document,
                    DSetFieldValue customSetFieldValue = {})
{
    Reader reader(document, std::move(customSetFieldValue));
    ExposeUI::BuildObjectUI<ExposeAttributeT>(targetName, targetObj, reader);
}

template <class ExposeAttributeT>
void ReadJsonArray(const std::string& targetName, Ref targetArray, const Json& document,
                   DSetFieldValue customSetFieldValue = {})
{
    Reader reader(document, std::move(customSetFieldValue));
    ExposeUI::BuildArrayUI<ExposeAttributeT>(targetName, targetArray, reader);
}

} // namespace BrellowEngine::ExposeJson
