#pragma once

#include <string>

/// What the application itself tells the player, over whatever the game shows.
namespace Velmor::Notices {

/// Stays until it is dismissed.
void ShowMessage(const std::string& text);

/// Dims the window and marks it as paused.
void ShowPaused(bool paused);

} // namespace Velmor::Notices
