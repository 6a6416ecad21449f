/*
 * Lists a user's claimed prizes, from a given list or from one it requests. Both ways end in
 * ShowRows, which hides the existing rows and has GetItem reuse or create one for each entry. The
 * rows read _userID and _onRedeem, so these are set before ShowRows runs. While a request is out,
 * _fetchingHistory blocks a second one and keeps the spinner turning in Tick.
 */
#include "campaign/presentation/legacy/OrbiqHistoryPopup.h"

#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

namespace VantrixOrbiqSDK {

void OrbiqHistoryPopup::Describe(Type<OrbiqHistoryPopup>& type)
{
    type.Base<OrbiqSpinnerPopup>();
    type.Field("landscapeHistoryItemPrefab", &OrbiqHistoryPopup::landscapeHistoryItemPrefab);
    type.Field("portraitHistoryItemPrefab", &OrbiqHistoryPopup::portraitHistoryItemPrefab);
    type.Field("landscapeHistoryScroll", &OrbiqHistoryPopup::landscapeHistoryScroll);
    type.Field("portraitHistoryScroll", &OrbiqHistoryPopup::portraitHistoryScroll);
    type.Field("landscapeHistoryContent", &OrbiqHistoryPopup::landscapeHistoryContent);
    type.Field("portraitHistoryContent", &OrbiqHistoryPopup::portraitHistoryContent);
    type.Field("landscapeSpinner", &OrbiqHistoryPopup::landscapeSpinner);
    type.Field("portraitSpinner", &OrbiqHistoryPopup::portraitSpinner);
}

void OrbiqHistoryPopup::Show(const OptionalText& userID, const HistoryList& history,
                             OrbiqHistoryItem::OnRedeemAction onRedeem, OnPopupClosed onClosed)
{
    SendOpenEvent(history);
    Show(std::move(onClosed));
    _userID = userID;
    _onRedeem = std::move(onRedeem);
    _history = history;
    SetActive(landscapeSpinner, false);
    SetActive(portraitSpinner, false);
    ShowRows(history);
}

// The open event is not sent here but with the answer, since it carries the history.
void OrbiqHistoryPopup::Show(const OptionalText& userID, OrbiqHistoryItem::OnRedeemAction onRedeem,
                             OnPopupClosed onClosed)
{
    Show(std::move(onClosed));
    _userID = userID;
    _onRedeem = std::move(onRedeem);
    // Sets the flag and tests its old value in one step. The callback is stored above it, so rows
    // built from a running request's answer use the latest one.
    if (std::exchange(_fetchingHistory, true))
        return;
    ShowRows({});
    SetActive(Spinner(), true);
    _history.reset();
    OrbiqConnect::instance()->RequestCampaignHistory(userID, {this, &OrbiqHistoryPopup::OnRequestHistoryCompleted});
}

// The flag is cleared before the response code is checked, so the next Show can fetch again after
// a failure.
void OrbiqHistoryPopup::OnRequestHistoryCompleted(const std::optional<HistoryList>& history,
                                                  OrbiqConnectResponseCode responseCode, const std::string&)
{
    _fetchingHistory = false;
    SetActive(Spinner(), false);
    if (responseCode != OrbiqConnectResponseCode::IOk)
        return;

    _history = history;
    const HistoryList entries = history.value_or(HistoryList());
    SendOpenEvent(entries);
    ShowRows(entries);
    ByOrientation(landscapeHistoryScroll, portraitHistoryScroll)->SetNormalizedPosition({0, 0});
}

void OrbiqHistoryPopup::OnHidden()
{
    // While a fetch is running, or after it failed, there is no history to report, and no close
    // event is sent.
    if (_history)
        SendCloseEvent(*_history);
    OrbiqPopup::OnHidden();
}

void OrbiqHistoryPopup::Tick()
{
    OrbiqPopup::Tick();
    if (_fetchingHistory)
        AnimateSpinner(Spinner());
}

// GetItem takes only inactive rows, so hiding them all first makes them free. With three rows and
// a history of two, the first two rows are filled again and the third stays hidden; with a history
// of five, two more are created.
void OrbiqHistoryPopup::ShowRows(const HistoryList& history)
{
    for (const Handle<SceneObject>& child : Container().Children())
        SetActive(child->GetComponent<OrbiqHistoryItem>(), false);
    for (int i = 0; i < std::ssize(history); ++i) {
        const auto row = GetItem(i, ByOrientation(landscapeHistoryItemPrefab, portraitHistoryItemPrefab), Container());
        SetActive(row, true);
        row->Configure(_userID, history[i], _onRedeem);
    }
}

Handle<OrbiqHistoryItem> OrbiqHistoryPopup::GetItem(int itemIndex, Handle<OrbiqHistoryItem> itemTemplate,
                                                    SceneObject& parentContainer)
{
    Handle<SceneObject> row;
    // Entries below itemIndex already have their rows at the front, so the search starts at
    // itemIndex. Children that are not history rows are passed over.
    for (int i = itemIndex; !row && i < parentContainer.ChildCount(); ++i) {
        if (SceneObject& child = parentContainer.Child(i); !child.IsActive() && child.GetComponent<OrbiqHistoryItem>())
            row = &child;
    }
    if (!row) {
        row = Instantiate(Handle(&itemTemplate->Owner()), &parentContainer);
        row->SetLocalPosition({0, 0, 0});
        row->SetLocalScale({1, 1, 1});
    }
    // Moves the row to the place of its entry, which keeps the rows in history order and lets the
    // next search start one further on.
    row->SetSiblingIndex(itemIndex);
    return row->GetComponent<OrbiqHistoryItem>();
}

} // namespace VantrixOrbiqSDK
