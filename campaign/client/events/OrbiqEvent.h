#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"
#include "campaign/client/text/StringUtils.h"
#include "platform/base/OrderedMap.h"

namespace VantrixOrbiqSDK {

enum class OrbiqEventType { PressButton, OpenPopupContent, ClosePopupContent, OpenUrl, RequestData };

/// `CampaignIds` holds a list of texts and `IntegerValue` their count; the others hold a text.
enum class OrbiqEventParameterType {
    Context,
    UIElementPath,
    Popup,
    CampaignIds,
    Url,
    RedemptionCode,
    IntegerValue,
    RequestDataDescriptor
};

/// Something that the player did in the SDK's popups.
class OrbiqEvent {
public:
    using Value = StringUtils::Value;

    explicit OrbiqEvent(OrbiqEventType type) : Type(type) {}

    static OrbiqEvent PressButtonEvent(Handle<SceneObject> buttonObject);
    static OrbiqEvent OpenPopupContentEvent(std::string popupName);
    static OrbiqEvent ClosePopupContentEvent(std::string popupName);
    static OrbiqEvent RequestDataEvent(std::string dataDescriptor);

    /// Throws when the event has that parameter already.
    OrbiqEvent& AddParameter(OrbiqEventParameterType type, Value value);

    template <class T, class GetText>
    static std::vector<Value> CreateCampaignsParameter(const std::vector<T>& items, GetText getText)
    {
        std::vector<Value> texts;
        for (const T& item : items) {
            const OptionalText text = getText(item);
            texts.push_back(text ? Value(*text) : Value());
        }
        return texts;
    }

    /// Adds the items' campaign ids, and then their count.
    template <class T, class GetId>
    OrbiqEvent& AddCampaignIdsParameter(const std::vector<T>& items, GetId getId)
    {
        AddParameter(OrbiqEventParameterType::CampaignIds, CreateCampaignsParameter(items, getId));
        return AddParameter(OrbiqEventParameterType::IntegerValue, static_cast<int>(items.size()));
    }
    /// For campaigns, rewards, history entries and showcase items.
    template <class Record>
    OrbiqEvent& AddCampaignIdsParameter(const std::vector<std::shared_ptr<Record>>& records)
    {
        return AddCampaignIdsParameter(records,
                                       [](const auto& record) { return record ? record->id() : std::nullopt; });
    }
    OrbiqEvent& AddCampaignIdsParameter(const std::vector<OptionalText>& ids)
    {
        return AddCampaignIdsParameter(ids, std::identity());
    }

    std::string ToString() const;

    const OrbiqEventType Type;
    OrderedMap<OrbiqEventParameterType, Value> Parameters;
};

} // namespace VantrixOrbiqSDK
