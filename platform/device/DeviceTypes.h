#pragma once

namespace Platform {

void RegisterDeviceTypes();

} // namespace Platform
