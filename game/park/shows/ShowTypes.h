#pragma once

namespace Velmor {

void RegisterShowTypes();

} // namespace Velmor
