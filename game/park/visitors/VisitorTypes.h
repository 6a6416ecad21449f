#pragma once

namespace Velmor {

void RegisterVisitorTypes();

} // namespace Velmor
