#pragma once

namespace VantrixOrbiqSDK {

void RegisterPopupTypes();

} // namespace VantrixOrbiqSDK
