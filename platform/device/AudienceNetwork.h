#pragma once

#include <optional>
#include <string>
#include <vector>

/// An ad network that the mediation draws on, and that only needs to be set up. It is recorded in the journal under
/// "audience".
namespace Platform::AudienceNetwork {

/// How many frames it takes to initialise; with none it never does. For tests to change.
inline std::optional<int> FramesToInitialise = 1;

void Start();
bool IsInitialised();
void SetMixedAudience(bool isMixed);
void SetDataProcessingOptions(const std::vector<std::string>& options);
void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);

} // namespace Platform::AudienceNetwork
