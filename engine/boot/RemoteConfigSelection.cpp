// Which stream, version and test segment this installation gets.

#include "engine/boot/ForgelBuildInfo.h"
#include "engine/boot/RemoteConfigFacade.h"
#include "engine/core/json/JsonExtensions.h"
#include "engine/lifecycle/app/FirstLaunchChecker.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "platform/storage/Store.h"

namespace BrellowEngine {
namespace {

using namespace Extensions;

// The choices persist in Store under these keys. Under a changed key an installation would not
// find its earlier choice and would choose again.
constexpr std::string_view STREAM_ID_KEY = "RCM_STID";
constexpr std::string_view VERSION_ID_KEY = "RCM_VRID";
constexpr std::string_view SEGMENT_ID_KEY = "RCM_SID";

/// What one of the three list files is called in its messages.
struct ListFile {
    std::string_view logPrefix;
    std::string_view arrayKey;
    std::string_view missingData;
    std::string_view missingArray;
    std::string_view entryWord;
};

constexpr ListFile STREAMS{"[RemoteConfigFacade] ProcessStreamData: ", "Streams", "Missing stream data",
                           "Missing streams array", "stream"};
constexpr ListFile VERSIONS{"[RemoteConfigFacade] ProcessVersionData: ", "Versions", "Missing version data",
                            "Missing versions array", "version"};
constexpr ListFile SEGMENTS{"[RemoteConfigFacade] ProcessSegmentData: ", "Segments", "Missing Segments data",
                            "Missing Segments array", "segment"};

// Returns nullopt so that a function with an optional result can log and give up in one statement.
std::nullopt_t Refuse(const ListFile& file, std::string_view reason)
{
    Log::Error("{}{}", file.logPrefix, reason);
    return std::nullopt;
}

// Compares exactly, so "A" and "a" are two ids here.
template <class Entry, class Id>
bool HasId(const std::vector<Entry>& entries, Id Entry::* member, const Id& id)
{
    return std::ranges::find(entries, id, member) != entries.end();
}

/// The entries that `read` accepts; of two with one id, the first. None when the file has no list.
template <class Entry, class Id>
std::optional<std::vector<Entry>> ReadList(const ListFile& file, const Json& data, Id Entry::* id, auto read)
{
    if (!data)
        return Refuse(file, file.missingData);
    const Json array = data.Get(file.arrayKey);
    if (!array.IsArray())
        return Refuse(file, file.missingArray);

    std::vector<Entry> entries;
    for (const Json& element : array.Elements()) {
        // A bad element costs only itself; the rest of the list is still read.
        if (!element.IsObject())
            Refuse(file, fmt::format("Unexpected {} data type: {}", file.entryWord, element.KindName()));
        else if (const std::optional<Entry> entry = read(element); entry && !HasId(entries, id, (*entry).*id))
            entries.push_back(*entry);
    }
    // May be empty: a list whose entries were all refused is still a list, and the callers go on
    // to choose from nothing. They stop only on nullopt.
    return entries;
}

// A default is kept as the absence of an entry. For the stream this means that an installation on
// the default follows it when the default changes.
void StoreOrDelete(std::string_view key, const std::string& id, bool isDefault)
{
    if (isDefault)
        Store::Delete(key);
    else
        Store::SetString(key, id);
}

} // namespace

std::optional<RemoteConfigFacade::CleanInstallOptions>
RemoteConfigFacade::ReadCleanInstallOptions(const Json& entry, std::string_view subject)
{
    CleanInstallOptions options{._cleanInstallOnly = TryGetBool(entry, "CleanInstallOnly")};
    if (int upgradeFrom = 0; TryGetIntChildValue(entry, "CleanInstallOrUpgradeFrom", upgradeFrom))
        options._upgradeFromVersionId = upgradeFrom;
    // A missing upgrade id does not compare as greater than 0, so CleanInstallOnly is refused
    // together with 5 but accepted with 0 or with none.
    if (options._cleanInstallOnly && options._upgradeFromVersionId > 0)
        return Refuse(SEGMENTS, fmt::format("{} can't be CleanInstallOnly AND CleanInstallOrUpgradeFrom", subject));
    return options;
}

bool RemoteConfigFacade::CheckCleanInstallOptions(const CleanInstallOptions& options, int previousVersionID)
{
    // With an upgrade id of 5, a previous version of 4 is too old while 5 and 7 pass. A previous
    // version of -1, meaning none, is too old for any id from 0 up. The first launch overrides
    // both conditions.
    const bool isTooOld = options._upgradeFromVersionId && previousVersionID < *options._upgradeFromVersionId;
    return (!options._cleanInstallOnly && !isTooOld) || FirstLaunchChecker::_pIsFirstLaunch();
}

void RemoteConfigFacade::ProcessStreamData(const Json& data)
{
    // Replaces the earlier list even when the new data is refused; the current stream then stays
    // as it is.
    _streams = ReadList(STREAMS, data, &StreamData::_streamId, [](const Json& entry) -> std::optional<StreamData> {
        StreamData stream{TryGetString(entry, "StreamID")};
        if (stream._streamId.empty())
            return Refuse(STREAMS, "Missing StreamID");
        return stream;
    });
    if (!_streams)
        return;
    RegisterDebugPage();
    ChooseStream();
}

void RemoteConfigFacade::ChooseStream()
{
    // The stored id is put in place first, because SetCurrentStreamId compares against it: if the
    // list still has the id, nothing is written or reset.
    _currentStreamId = Store::GetString(STREAM_ID_KEY, _defaultStreamId);
    SetCurrentStreamId(HasId(*_streams, &StreamData::_streamId, _currentStreamId) ? _currentStreamId : "");
}

void RemoteConfigFacade::SetCurrentStreamId(std::string newStreamId)
{
    if (Text::EqualsIgnoreCase(newStreamId, _currentStreamId))
        return;
    _currentStreamId = std::move(newStreamId);
    StoreOrDelete(STREAM_ID_KEY, _currentStreamId, Text::EqualsIgnoreCase(_currentStreamId, _defaultStreamId));
    // What was chosen under the old stream must not carry over to the new one. The early return
    // above keeps both for an unchanged stream.
    ResetCurrentVersionId();
    ForgetCurrentSegmentId();
}

std::optional<RemoteConfigFacade::VersionData> RemoteConfigFacade::ReadVersion(const Json& entry)
{
    int id = 0;
    if (!TryGetIntChildValue(entry, "VersionID", id))
        return Refuse(VERSIONS, "Missing VersionID");
    const std::string name = TryGetString(entry, "VersionName", "<unnamed version>");
    const auto options = ReadCleanInstallOptions(entry, fmt::format("Version '{}'", Log::Outside(name)));
    if (!options)
        return Refuse(VERSIONS,
                      fmt::format("Failed to read clean install options for version '{}'", Log::Outside(name)));

    // The options fill the base part, which is why a version can be passed to
    // CheckCleanInstallOptions directly.
    VersionData version{*options, id, name};
    TryGetIntChildValue(entry, "AndroidMinVersion", version._appVersionMin);
    return version;
}

void RemoteConfigFacade::ProcessVersionData(const Json& data)
{
    _versions = ReadList(VERSIONS, data, &VersionData::_versionId, ReadVersion);
    if (!_versions)
        return;
    // ChooseVersion searches from the back and relies on this ascending order.
    std::ranges::sort(*_versions, {}, &VersionData::_versionId);
    RegisterDebugPage();
    ChooseVersion();
}

/// The highest version that is allowed wins; the stored one only says where an upgrade would come from.
void RemoteConfigFacade::ChooseVersion()
{
    // _currentVersionId moves on below, while _previousVersionId keeps the stored id for
    // AssignSegmentId to check upgrades against.
    _previousVersionId = _currentVersionId = Store::GetInt(VERSION_ID_KEY, -1);
    // A stored version that the list no longer has counts as none. With 3 stored but not listed, a
    // version that asks for an upgrade from 2 is open only to a first launch.
    const int upgradeFrom = HasId(*_versions, &VersionData::_versionId, _previousVersionId) ? _previousVersionId : -1;
    // A version text that does not parse counts as 0, so that only entries with no minimum, or a
    // minimum of 0, fit.
    const int appVersion = Text::ParseInt(ForgelBuildInfo::_pVersion()).value_or(0);

    // With versions 1, 2 and 5, where 5 needs app version 30 and the app is at 20, this stops at
    // 2. A negative minimum means none.
    const auto best = std::find_if(_versions->rbegin(), _versions->rend(), [&](const VersionData& version) {
        const bool fitsApp = version._appVersionMin < 0 || version._appVersionMin <= appVersion;
        return fitsApp && CheckCleanInstallOptions(version, upgradeFrom);
    });
    // When no version is allowed the id becomes 0, which is stored like any other; only a negative
    // id deletes the entry.
    SetCurrentVersionId(best == _versions->rend() ? 0 : best->_versionId);
}

void RemoteConfigFacade::SetCurrentVersionId(int newVersionId)
{
    if (newVersionId == _currentVersionId)
        return;
    _currentVersionId = newVersionId;
    if (newVersionId < 0)
        Store::Delete(VERSION_ID_KEY);
    else
        Store::SetInt(VERSION_ID_KEY, newVersionId);
    // Reached only on a real change, so a launch that finds the same version keeps its segment.
    ForgetCurrentSegmentId();
}

std::optional<RemoteConfigFacade::SegmentData> RemoteConfigFacade::ReadSegment(const Json& entry)
{
    const std::string id = TryGetString(entry, "SegmentID");
    if (id.empty())
        return Refuse(SEGMENTS, "Missing SegmentID");
    // No escaping keeps these two from naming another folder.
    if (id == "." || id == "..")
        return Refuse(SEGMENTS, "Invalid SegmentID: " + id);
    // An entry without a platform counts as one for Android. Those for other platforms are left
    // out without a message.
    if (!Text::EqualsIgnoreCase(TryGetString(entry, "Platform", "android"), "android"))
        return std::nullopt;
    float chance = 0;
    // A stated chance of 0 or less removes the segment, and an installation that holds it will be
    // assigned anew. An entry without a usable chance stays in the list with 0.
    if (TryGetFloatChildValue(entry, "Chance", chance) && chance <= 0)
        return std::nullopt;

    const auto options = ReadCleanInstallOptions(entry, fmt::format("Segment '{}'", Log::Outside(id)));
    if (!options)
        return Refuse(SEGMENTS, fmt::format("Failed to read clean install options for segment '{}'", Log::Outside(id)));
    return SegmentData{*options, id, chance};
}

void RemoteConfigFacade::ProcessSegmentData(const Json& data)
{
    _segTestName = TryGetString(data, "TestName");
    _segments = ReadList(SEGMENTS, data, &SegmentData::_segmentId, ReadSegment);
    if (!_segments)
        return;
    RegisterDebugPage();
    ChooseSegment();
}

void RemoteConfigFacade::ChooseSegment()
{
    // A stored segment that is still listed is kept without a new draw or a new check of its
    // install options, so an installation stays in its group.
    _currentSegmentId = Store::GetString(SEGMENT_ID_KEY);
    // An empty list clears the segment here, without the error that AssignSegmentId logs for it.
    if (!HasId(*_segments, &SegmentData::_segmentId, _currentSegmentId))
        SetCurrentSegmentId(_segments->empty() ? "" : AssignSegmentId());
}

void RemoteConfigFacade::SetCurrentSegmentId(std::string newSegmentId)
{
    if (Text::EqualsIgnoreCase(newSegmentId, _currentSegmentId))
        return;
    _currentSegmentId = std::move(newSegmentId);
    StoreOrDelete(SEGMENT_ID_KEY, _currentSegmentId, _currentSegmentId.empty());
}

std::string RemoteConfigFacade::AssignSegmentId() const
{
    if (_pSegmentCount() == 0) {
        Log::Error("{}AssignSegmentId: No segments", LOG_TAG);
        return "";
    }

    // Filters a copy, as _segments must keep the segments that this installation may not get. The
    // check uses _previousVersionId, so ChooseVersion has to have run before.
    std::vector<SegmentData> eligible = *_segments;
    std::erase_if(eligible,
                  [&](const SegmentData& each) { return !CheckCleanInstallOptions(each, _previousVersionId); });
    if (eligible.empty())
        return "";

    float totalChance = 0;
    for (const SegmentData& segment : eligible)
        totalChance += segment._chance;
    // When no eligible segment has a chance, all of them are equally likely.
    if (totalChance <= 0)
        return eligible[Random::Range(0, static_cast<int>(eligible.size()))]._segmentId;

    // With chances 1 and 3 the draw is from 0 to 4. A draw of 2.5 leaves 1.5 after the first
    // segment and -1.5 after the second, which is taken; it wins three times in four.
    float randVal = Random::Range(0.f, totalChance);
    for (const SegmentData& segment : eligible) {
        randVal -= segment._chance;
        // Without the test for a positive chance, a draw of exactly 0 would pick a leading segment
        // that has none.
        if (segment._chance > 0 && randVal <= 0)
            return segment._segmentId;
    }
    // Rounding in the float sums can leave a little above 0 after the last subtraction.
    Log::Warning("{}AssignSegmentId: Prob shouldn't have got here; randVal: {:.6f}", LOG_TAG, randVal);
    return eligible.back()._segmentId;
}

} // namespace BrellowEngine
