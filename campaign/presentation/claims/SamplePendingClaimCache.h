#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"
#include "platform/base/OrderedMap.h"

#include <filesystem>

namespace VantrixOrbiqSDK {

namespace IOUtils {
class LineWarnings;
}

/// The in-game rewards that have been paid, but whose claim the server has not confirmed. Every change is written to a
/// text file, in which a "uid" line starts each user's "cid" lines. Disk errors are logged, and go no further; an
/// id with a line break, which the file could not keep apart from the lines around it, is refused.
class SamplePendingClaimCache {
public:
    using CampaignIds = std::vector<std::string>;

    /// Reads the file, if there is one.
    void Init(const std::filesystem::path& cacheFilePath);
    void AddPendingClaims(const OptionalText& userId, const CampaignIds& campaignIds);
    /// Removes these ids only, so a confirmation never covers a claim that was made after it was asked for.
    void RemovePendingClaims(const OptionalText& userId, CampaignIds campaignIds);

    const OrderedMap<std::string, CampaignIds>& PendingClaimsByUserId() const { return _pendingClaimsByUserId; }
    bool IsPending(const std::string& userId, const std::string& campaignId) const;

private:
    static constexpr char Separator = '\t';
    static constexpr std::string_view UserIdPrefix = "uid";
    static constexpr std::string_view CampaignIdPrefix = "cid";
    /// Some 400,000 claims, where play leaves a few: only damage makes a longer file, and the rest of it is not read.
    static constexpr size_t MaxFileBytes = 16 << 20;

    void LoadPendingClaimsByUserIdFromDisk();
    void WritePendingClaimsByUserIdToDisk() const;
    /// Answers the list that the following campaign lines belong to: none after a malformed line.
    CampaignIds* ProcessUserIdLine(const std::string& line, IOUtils::LineWarnings& warnings);
    static void ProcessCampaignIdLine(const std::string& line, CampaignIds* currentPendingClaims,
                                      IOUtils::LineWarnings& warnings);

    OrderedMap<std::string, CampaignIds> _pendingClaimsByUserId;
    std::filesystem::path _cacheFilePath;
};

} // namespace VantrixOrbiqSDK
