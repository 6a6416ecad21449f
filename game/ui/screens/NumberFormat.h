#pragma once

#include "game/Prelude.h"

/// How the overlays write times and amounts.
namespace Velmor::Widgets {

/// "1h 20m". A time that has run out shows as 0.
std::string Duration(double seconds);
std::string Amount(double amount);
std::string ShortAmount(double amount);

} // namespace Velmor::Widgets
