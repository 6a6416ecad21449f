#pragma once

namespace VantrixOrbiqSDK {

/// Also gives the client its test pictures, and a place for the server's impression thresholds.
void RegisterInGameAdTypes();

} // namespace VantrixOrbiqSDK
