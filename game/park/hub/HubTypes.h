#pragma once

namespace Velmor {

/// The hub with its records, wallet, camera, pools, cutscenes and gull.
void RegisterHubTypes();

} // namespace Velmor
