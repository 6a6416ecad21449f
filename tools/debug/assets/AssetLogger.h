#pragma once

#include "tools/debug/assets/AssetInfo.h"

/// Reports on the assets in memory, and on what has changed since a saved snapshot.
namespace BrellowEngine::AssetLogger {

/// Each list is sorted from the largest total down. In a difference every count is a change.
struct Snapshot {
    std::string ToString(bool asDiff = false) const;

    DateTime _timeStamp = Clock::Now();
    int _pTotalGameObjects = 0;
    /// Scene objects, components and assets together.
    int _pTotalAssets = 0;
    std::vector<AssetInfo_Texture> _textureInfos;
    std::vector<AssetInfo_Shader> _shaderInfos;
    std::vector<AssetInfo_AudioClip> _audioInfos;
    std::vector<AssetInfo_Mesh> _meshInfos;
    std::vector<AssetInfo_Material> _materialInfos;
};

Snapshot CreateSnapshot();
/// Throws for a negative index.
void SaveSnapshot(int index);
/// Null for a slot without one. Valid until the next save.
const Snapshot* GetSavedSnapshot(int index);
std::optional<Snapshot> GetDiffWithSavedSnapshot(int savedSnapshotIndex);

} // namespace BrellowEngine::AssetLogger
