/*
 * Keeps the campaign ids whose claims await the server's confirmation, grouped by user, in a map
 * that is mirrored to a text file so that they outlast a restart. `Init` must come first, as it
 * sets the path that later writes use and fills the map from the file. After that the map is what
 * gets asked, and adding or removing claims changes it and then writes the whole file anew. In the
 * file a user line opens a group, and the campaign lines after it belong to that user, so the
 * order of lines carries meaning.
 */
#include "campaign/presentation/claims/SamplePendingClaimCache.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/cache/IOUtils.h"
#include "platform/base/Callback.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

#include <unordered_set>

namespace VantrixOrbiqSDK {

void SamplePendingClaimCache::Init(const std::filesystem::path& cacheFilePath)
{
    RequireArgument(!cacheFilePath.empty(), "cacheFilePath");
    _cacheFilePath = cacheFilePath;
    // Loading appends to the lists, so without this a second `Init` would mix the old entries with
    // those of the new file.
    _pendingClaimsByUserId.clear();
    Guarded([this] { LoadPendingClaimsByUserIdFromDisk(); });
}

bool SamplePendingClaimCache::IsPending(const std::string& userId, const std::string& campaignId) const
{
    const CampaignIds* pending = _pendingClaimsByUserId.Find(userId);
    return pending && std::ranges::count(*pending, campaignId) > 0;
}

void SamplePendingClaimCache::AddPendingClaims(const OptionalText& userId, const CampaignIds& campaignIds)
{
    RequireArgument(userId, "userId");
    for (const std::string& campaignId : campaignIds) {
        // The file holds one id per line: the part of an id after a line break would be read back
        // as a line of its own.
        if (Text::HasLineBreak(*userId) || Text::HasLineBreak(campaignId))
            Log::Warning("Pending claim refused, as its user or campaign ID holds a line break.");
        else if (!IsPending(*userId, campaignId))
            _pendingClaimsByUserId[*userId].push_back(campaignId);
    }
    WritePendingClaimsByUserIdToDisk();
    Log::Info("Added pending claims: " + LogUtils::UserIdDigest(*userId) + " - " +
              Log::Outside(Text::Join(campaignIds, ", ")));
}

// `campaignIds` is a copy because `confirmed` holds views into its strings: they stay valid while
// the pending list is erased from, even if a caller passes that very list.
void SamplePendingClaimCache::RemovePendingClaims(const OptionalText& userId, CampaignIds campaignIds)
{
    CampaignIds* pending = userId ? _pendingClaimsByUserId.Find(*userId) : nullptr;
    if (!pending)
        return;
    // One pass over the list: the claim sent at start holds every pending id of the user.
    const std::unordered_set<std::string_view> confirmed(campaignIds.begin(), campaignIds.end());
    // Removes every copy of an id, as loading does not filter out repeated lines. A list emptied
    // here stays in the map under its user.
    std::erase_if(*pending, [&](const std::string& campaignId) { return confirmed.contains(campaignId); });
    WritePendingClaimsByUserIdToDisk();
    Log::Info("Removed pending claims: " + LogUtils::UserIdDigest(*userId) + " - " +
              Log::Outside(Text::Join(campaignIds, ", ")));
}

void SamplePendingClaimCache::LoadPendingClaimsByUserIdFromDisk()
{
    if (!Files::Exists(_cacheFilePath))
        return;
    IOUtils::LineWarnings warnings(_cacheFilePath.filename());
    // Stays valid from one user line to the next, as campaign lines add nothing to the map itself.
    CampaignIds* currentPendingClaims = nullptr;
    for (const std::string& line : Text::Lines(IOUtils::ReadLinesFileText(_cacheFilePath, MaxFileBytes))) {
        if (line.starts_with(UserIdPrefix))
            currentPendingClaims = ProcessUserIdLine(line, warnings);
        else if (line.starts_with(CampaignIdPrefix))
            ProcessCampaignIdLine(line, currentPendingClaims, warnings);
        else
            warnings.Warn("Incorrect line format: {}", line);
    }
}

SamplePendingClaimCache::CampaignIds* SamplePendingClaimCache::ProcessUserIdLine(const std::string& line,
                                                                                 IOUtils::LineWarnings& warnings)
{
    // The id is all that follows the first separator: with that at index 6, it starts at 7, and
    // any further separator belongs to the id.
    if (const size_t separator = line.find(Separator); separator != line.npos)
        return &_pendingClaimsByUserId[line.substr(separator + 1)];
    warnings.Warn("Incorrect user ID line format: {}", line);
    // With no current user, the campaign lines that follow are warned of and dropped, not credited
    // to the user before.
    return nullptr;
}

void SamplePendingClaimCache::ProcessCampaignIdLine(const std::string& line, CampaignIds* currentPendingClaims,
                                                    IOUtils::LineWarnings& warnings)
{
    if (!currentPendingClaims)
        warnings.Warn("Campaign ID line encountered before user ID line.");
    else if (const size_t separator = line.find(Separator); separator != line.npos)
        currentPendingClaims->push_back(line.substr(separator + 1));
    else
        warnings.Warn("Incorrect campaign ID line format: {}", line);
}

void SamplePendingClaimCache::WritePendingClaimsByUserIdToDisk() const
{
    std::string text;
    for (const auto& [userId, campaignIds] : _pendingClaimsByUserId) {
        // A user with two pending campaigns takes three lines, and one whose claims are all
        // confirmed takes none, so is gone after the next load.
        if (!campaignIds.empty())
            text += fmt::format("{}{}{}\n", UserIdPrefix, Separator, userId);
        for (const std::string& campaignId : campaignIds)
            text += fmt::format("{}{}{}\n", CampaignIdPrefix, Separator, campaignId);
    }
    Guarded([&] { Files::Write(_cacheFilePath, text); });
}

} // namespace VantrixOrbiqSDK
