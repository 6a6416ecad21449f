#pragma once

namespace Velmor {

void RegisterCreatureTypes();

} // namespace Velmor
