#include "campaign/client/api/ReplyLists.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/api/ReturnValueKeys.h"
#include "campaign/client/api/ReturnValues.h"

#include <map>
#include <ranges>

namespace VantrixOrbiqSDK::ReplyLists {
namespace {

namespace Keys = ReturnValueKeys;

void WarnOfCut(std::string_view list, size_t listed, std::string_view kept, size_t keptCount, size_t most)
{
    if (listed > most)
        LogUtils::Warning("OrbiqServerAPI", fmt::format("A {} reply lists {} entries: the {} {} are kept.", list,
                                                        listed, kept, keptCount));
}

/// Reads the elements in order until it holds `most` records. Those after are only counted, not even copied: a reply
/// may list a quarter of a million.
template <class List, class Read>
List ReadFirst(const Json& reply, size_t most, std::string_view list, const Read& read)
{
    const Json data = reply[Keys::Data];
    List records;
    for (size_t i = 0; i < data.Size() && records.size() < most; ++i)
        Guarded([&] { records.push_back(read(ReturnValues::ElementAt(data, i))); });
    WarnOfCut(list, data.Size(), "first", records.size(), most);
    return records;
}

template <class Record>
std::shared_ptr<Record> Make(const Json& element)
{
    return std::make_shared<Record>(element);
}

} // namespace

ShowcaseList ReadShowcase(const Json& reply)
{
    return ReadFirst<ShowcaseList>(reply, MostShowcaseItems, "showcase", Make<OrbiqCampaignShowcaseDataInternal>);
}

CampaignList ReadCampaigns(const Json& reply)
{
    return ReadFirst<CampaignList>(reply, MostCampaigns, "campaigns", Make<OrbiqCampaignInternal>);
}

AdTextureInfoList ReadAdTextures(const Json& reply, const OptionalText& sessionId, OrbiqInGameAdType adType)
{
    return ReadFirst<AdTextureInfoList>(reply, MostAdTextures, "texture", [&](const Json& element) {
        return std::make_shared<OrbiqInGameAdTextureInfoDataInternal>(sessionId, element, adType);
    });
}

NotificationList ReadNotifications(const Json& reply, const IsNotificationReported& isReported)
{
    const Json data = reply[Keys::Data];
    NotificationList notifications;
    // Of the copies of one that was reported before or is known, polling keeps the last, so only that one is read: a
    // reply may list one a hundred thousand times. Each copy holds its place, empty, until the last is known.
    struct Copy {
        size_t place, element;
    };
    std::map<std::string, Copy, std::less<>> lastCopies;
    size_t kept = 0, keptWithoutId = 0, leftOut = 0;
    for (size_t i = 0; i < data.Size(); ++i) {
        const Json& element = ReturnValues::ElementAt(data, i);
        // Only the id of each is read before it is known to be kept.
        const OptionalText id = ReturnValues::ReadText(element[Keys::NotificationId]);
        const bool hasId = !IsNullOrEmpty(id), isNew = !hasId || !isReported || !isReported(*id);
        size_t& keptOfItsKind = hasId ? kept : keptWithoutId;
        if (!isNew) {
            lastCopies.insert_or_assign(*id, Copy{notifications.size(), i});
            notifications.emplace_back();
        } else if (keptOfItsKind == (hasId ? MostNotifications : MostNotificationsWithoutId)) {
            ++leftOut;
        } else if (Guarded(
                       [&] { notifications.push_back(std::make_shared<OrbiqNotificationDataInternal>(element)); })) {
            ++keptOfItsKind;
        }
    }
    for (const auto& [place, element] : lastCopies | std::views::values)
        Guarded([&] {
            notifications[place] =
                std::make_shared<OrbiqNotificationDataInternal>(ReturnValues::ElementAt(data, element));
        });
    std::erase(notifications, nullptr);
    if (leftOut > 0)
        LogUtils::Warning("OrbiqServerAPI",
                          fmt::format("A notifications reply lists {} new entries: the first {} are kept, and the "
                                      "others left for a later poll.",
                                      kept + keptWithoutId + leftOut, kept + keptWithoutId));
    return notifications;
}

NotificationsLeftOut LeftOutOf(const NotificationList& notifications, const IsNotificationReported& isReported)
{
    size_t newOnes = 0, withoutId = 0;
    for (const NotificationPtr& notification : notifications) {
        const OptionalText& id = notification->id();
        if (IsNullOrEmpty(id))
            ++withoutId;
        else if (!isReported || !isReported(*id))
            ++newOnes;
    }
    if (withoutId >= MostNotificationsWithoutId)
        return NotificationsLeftOut::SomeWithoutIds;
    return newOnes >= MostNotifications ? NotificationsLeftOut::SomeWithIds : NotificationsLeftOut::Nothing;
}

HistoryList ReadHistory(const Json& reply)
{
    const std::vector<Json> elements = ReturnValues::ReadElements(reply[Keys::Data]);
    // Only the claim time of each is read before the newest are chosen, so that a long reply costs no records.
    std::vector<std::pair<int64_t, size_t>> newestFirst;
    newestFirst.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
        newestFirst.emplace_back(ReturnValues::ReadTicks(elements[i][Keys::ClaimTimestamp]), i);
    std::ranges::stable_sort(newestFirst, std::greater{}, &std::pair<int64_t, size_t>::first);

    std::vector<std::pair<size_t, HistoryPtr>> kept;
    for (const size_t i : newestFirst | std::views::values) {
        if (kept.size() == MostHistoryEntries)
            break;
        Guarded([&] { kept.emplace_back(i, std::make_shared<OrbiqCampaignHistoryInternal>(elements[i])); });
    }
    std::ranges::sort(kept, std::less{}, &std::pair<size_t, HistoryPtr>::first);
    WarnOfCut("history", elements.size(), "newest", kept.size(), MostHistoryEntries);
    HistoryList history;
    for (HistoryPtr& entry : kept | std::views::values)
        history.push_back(std::move(entry));
    return history;
}

} // namespace VantrixOrbiqSDK::ReplyLists
