#pragma once

#include <string_view>
#include <vector>

namespace Platform {

/// A line of notes, read from text such as `C4 E4 G4:2 - C3+E3+G3:4 | 440`. Times are in steps.
struct Score {
    struct Note {
        float start;
        float length;
        float hertz;
    };

    /// Throws std::invalid_argument, naming the word that cannot be read.
    static Score Parse(std::string_view text);

    std::vector<Note> notes;
    float length = 0;
};

} // namespace Platform
