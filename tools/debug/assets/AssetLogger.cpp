/*
 * Counts the loaded assets and the scene's objects, and compares the result with an earlier one. A
 * snapshot goes through the asset list once per kind, folds assets that match into groups with a
 * count, and then walks the scene tree for the object totals. Saved snapshots sit in numbered
 * slots shared by the whole program. A difference is a fresh snapshot minus a saved one, held in
 * the same type, so ToString prints both.
 */
#include "tools/debug/assets/AssetLogger.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "platform/scene/Scenes.h"

namespace BrellowEngine::AssetLogger {

namespace {

std::vector<std::optional<Snapshot>> _savedSnapshots;

template <class Info>
void Sort(std::vector<Info>& assetInfos)
{
    // Stable, so groups that compare equal keep the order in which they were found.
    std::ranges::stable_sort(assetInfos, [](const Info& a, const Info& b) { return a.CompareTo(b) < 0; });
}

// Gives a pointer into the list itself, const when the list is, so a caller can change the count
// in place. Adding to the list may move its elements and end the pointer.
template <class Info, class List>
auto* GetAssetInfoThatMatches(const Info& assetInfo, List& inList)
{
    const auto found = std::ranges::find_if(inList, [&](const Info& other) { return assetInfo.Matches(other); });
    return found != inList.end() ? &*found : nullptr;
}

template <class Info>
bool TryAddAssetToAssetInfo(const Info& asset, std::vector<Info>& assetInfos)
{
    Info* group = GetAssetInfoThatMatches(asset, assetInfos);
    if (group)
        ++group->_count;
    return group != nullptr;
}

// An asset either raises the count of a group already there or starts a new one. Sorting waits
// until the end, when the counts are final.
template <class Info>
std::vector<Info> GetAssetInfos()
{
    std::vector<Info> assetInfos;
    for (const Handle<Asset> asset : Asset::All()) {
        const auto ofKind = asset.As<typename Info::TAssetType>();
        if (!ofKind)
            continue;
        if (Info single(*ofKind); !TryAddAssetToAssetInfo(single, assetInfos))
            assetInfos.push_back(std::move(single));
    }
    Sort(assetInfos);
    return assetInfos;
}

// Goes through the old groups first: 5 before and 3 now gives -2, and a group that has gone gives
// minus its old count. Unchanged groups are left out. The second loop adds groups without an old
// match, whose present count is already the change.
template <class Info>
std::vector<Info> GetDifference(const std::vector<Info>& assetInfosOld, const std::vector<Info>& assetInfosNew)
{
    std::vector<Info> changes;
    for (const Info& old : assetInfosOld) {
        const Info* present = GetAssetInfoThatMatches(old, assetInfosNew);
        if (const int change = (present ? present->_count : 0) - old._count; change != 0)
            changes.emplace_back(old)._count = change;
    }
    for (const Info& present : assetInfosNew)
        if (!GetAssetInfoThatMatches(present, assetInfosOld))
            changes.push_back(present);
    Sort(changes);
    return changes;
}

void CountObjects(const SceneObject& object, Snapshot& snapshot)
{
    ++snapshot._pTotalGameObjects;
    // The total already holds the number of assets, and this adds to it: an object with 3
    // components adds 4.
    snapshot._pTotalAssets += 1 + static_cast<int>(object.Components().size());
    for (int i = 0; i < object.ChildCount(); ++i)
        CountObjects(object.Child(i), snapshot);
}

int64_t GetTotalAssets(const auto& assetInfos)
{
    int64_t count = 0;
    for (const AssetInfo& group : assetInfos)
        count += group._count;
    return count;
}

int64_t GetTotalAssetsMemory(const auto& assetInfos)
{
    int64_t bytes = 0;
    // Counts are negative for losses in a difference: +3 at 100 bytes and -1 at 250 give 50.
    for (const AssetInfo& group : assetInfos)
        bytes += group._memSize * group._count;
    return bytes;
}

std::string CountSummary(const std::string& label, int64_t count, bool asDiff)
{
    const auto pad = [asDiff](std::string text) { return PadCount(text, asDiff); };
    return fmt::format("{:<12} {}", label + ":", GetNumberString(count, {}, pad, asDiff));
}

} // namespace

std::string Snapshot::ToString(bool asDiff) const
{
    std::string summary, details;
    // One pass fills both texts, so the totals and the group lists name the kinds in the same
    // order.
    const auto describe = [&]<class Info>(const std::vector<Info>& assetInfos) {
        const std::string& kind = TypeOf<typename Info::TAssetType>().name;
        summary += CountSummary(kind, GetTotalAssets(assetInfos), asDiff) + " (" +
                   GetNumberString(GetTotalAssetsMemory(assetInfos), &MemoryText, &PadMemory, asDiff) + ")\n";

        details += "---------------------------- " + kind + " ----------------------------\n\n";
        for (const Info& group : assetInfos)
            details += group.ToString(asDiff) + "\n";
        details += "\n\n";
    };
    describe(_textureInfos);
    describe(_shaderInfos);
    describe(_audioInfos);
    describe(_meshInfos);
    describe(_materialInfos);

    summary += CountSummary(TypeOf<SceneObject>().name, _pTotalGameObjects, asDiff) + "\n";
    summary += CountSummary("All", _pTotalAssets, asDiff) + "\n";
    return summary + "\n" + details;
}

Snapshot CreateSnapshot()
{
    Snapshot snapshot{
        ._pTotalAssets = static_cast<int>(Asset::All().size()),
        ._textureInfos = GetAssetInfos<AssetInfo_Texture>(),
        ._shaderInfos = GetAssetInfos<AssetInfo_Shader>(),
        ._audioInfos = GetAssetInfos<AssetInfo_AudioClip>(),
        ._meshInfos = GetAssetInfos<AssetInfo_Mesh>(),
        ._materialInfos = GetAssetInfos<AssetInfo_Material>(),
    };
    // Must follow the initialiser, which sets the total that CountObjects adds to.
    for (const Handle<SceneObject> root : Scenes::Roots())
        CountObjects(*root, snapshot);
    return snapshot;
}

void SaveSnapshot(int index)
{
    CollectionExtensions::SetCountAtLeast(_savedSnapshots, index + 1);
    // A negative index turns into a huge size_t here, so at() throws.
    _savedSnapshots.at(static_cast<size_t>(index)) = CreateSnapshot();
}

const Snapshot* GetSavedSnapshot(int index)
{
    const bool isSaved = index >= 0 && index < std::ssize(_savedSnapshots) && _savedSnapshots[index];
    return isSaved ? &*_savedSnapshots[index] : nullptr;
}

std::optional<Snapshot> GetDiffWithSavedSnapshot(int savedSnapshotIndex)
{
    const Snapshot* saved = GetSavedSnapshot(savedSnapshotIndex);
    if (!saved)
        return std::nullopt;
    // Taking a new snapshot leaves the slots alone, so the pointer to the saved one stays valid.
    const Snapshot present = CreateSnapshot();
    return Snapshot{
        ._pTotalGameObjects = present._pTotalGameObjects - saved->_pTotalGameObjects,
        ._pTotalAssets = present._pTotalAssets - saved->_pTotalAssets,
        ._textureInfos = GetDifference(saved->_textureInfos, present._textureInfos),
        ._shaderInfos = GetDifference(saved->_shaderInfos, present._shaderInfos),
        ._audioInfos = GetDifference(saved->_audioInfos, present._audioInfos),
        ._meshInfos = GetDifference(saved->_meshInfos, present._meshInfos),
        ._materialInfos = GetDifference(saved->_materialInfos, present._materialInfos),
    };
}

} // namespace BrellowEngine::AssetLogger
