#pragma once

namespace Platform {

/// Has the frame loop serve the requests in flight.
void RegisterNetTypes();

} // namespace Platform
