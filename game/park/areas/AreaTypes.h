#pragma once

namespace Velmor {

void RegisterAreaTypes();

} // namespace Velmor
