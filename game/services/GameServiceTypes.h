#pragma once

namespace Velmor {

void RegisterGameServiceTypes();

} // namespace Velmor
