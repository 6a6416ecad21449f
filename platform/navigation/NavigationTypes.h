#pragma once

namespace Platform {

void RegisterNavigationTypes();

} // namespace Platform
