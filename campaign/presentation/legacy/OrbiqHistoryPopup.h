#pragma once

#include "campaign/presentation/legacy/OrbiqHistoryItem.h"
#include "campaign/presentation/legacy/OrbiqPopup.h"

namespace Platform {
class Image;
class ScrollView;
} // namespace Platform

namespace VantrixOrbiqSDK {

/// The prizes that a user has claimed. Its rows stay in their container from one show to the next.
class OrbiqHistoryPopup : public OrbiqSpinnerPopup {
public:
    static void Describe(Type<OrbiqHistoryPopup>& type);

    using OrbiqPopup::Show;
    virtual void Show(const OptionalText& userID, const HistoryList& history, OrbiqHistoryItem::OnRedeemAction onRedeem,
                      OnPopupClosed onClosed);
    /// Fetches the history, unless it is doing so already. A failure leaves it open and empty.
    void Show(const OptionalText& userID, OrbiqHistoryItem::OnRedeemAction onRedeem, OnPopupClosed onClosed);
    void OnHidden() override;

protected:
    void Tick() override;
    virtual void OnRequestHistoryCompleted(const std::optional<HistoryList>& history,
                                           OrbiqConnectResponseCode responseCode, const std::string& message);

private:
    static Handle<OrbiqHistoryItem> GetItem(int itemIndex, Handle<OrbiqHistoryItem> itemTemplate,
                                            SceneObject& parentContainer);
    SceneObject& Container() const { return *ByOrientation(landscapeHistoryContent, portraitHistoryContent); }
    Handle<Image> Spinner() const { return ByOrientation(landscapeSpinner, portraitSpinner); }
    void ShowRows(const HistoryList& history);

    Handle<OrbiqHistoryItem> landscapeHistoryItemPrefab, portraitHistoryItemPrefab;
    Handle<ScrollView> landscapeHistoryScroll, portraitHistoryScroll;
    Handle<SceneObject> landscapeHistoryContent, portraitHistoryContent;
    Handle<Image> landscapeSpinner, portraitSpinner;

    OptionalText _userID;
    OrbiqHistoryItem::OnRedeemAction _onRedeem;
    bool _fetchingHistory = false;
    /// None until a fetch has succeeded.
    std::optional<HistoryList> _history;
};

} // namespace VantrixOrbiqSDK
