#pragma once

namespace Velmor {

/// Research, goals, investments, daily rewards, offers and buffs.
void RegisterProgressionTypes();

} // namespace Velmor
