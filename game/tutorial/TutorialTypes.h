#pragma once

namespace Velmor {

void RegisterTutorialTypes();

} // namespace Velmor
