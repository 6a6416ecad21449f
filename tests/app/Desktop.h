#pragma once

#include "tests/app/Process.h"

/// An X server without a screen, on which this process's children open their windows, and a hand on its mouse.
class Desktop {
public:
    Desktop();
    ~Desktop();

    /// Runs xdotool on the game's window, which `%w` stands for: "mousemove --window %w 10 20 click 1".
    void Do(std::string_view commands) const;
    /// What a window manager does when the player clicks elsewhere, and when they press the close button.
    void TakeFocusAway() const;
    void CloseWindow() const;

private:
    unsigned long GameWindow() const;

    Process _server;
};
