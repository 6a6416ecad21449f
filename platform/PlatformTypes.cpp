#include "platform/PlatformTypes.h"

namespace Platform {

void RegisterPlatformTypes() {}

} // namespace Platform
