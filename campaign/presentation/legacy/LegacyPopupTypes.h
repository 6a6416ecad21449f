#pragma once

namespace VantrixOrbiqSDK {

void RegisterLegacyPopupTypes();

} // namespace VantrixOrbiqSDK
