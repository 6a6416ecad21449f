#pragma once

#include "platform/base/Math.h"

#include <string>
#include <vector>

namespace Platform {

struct TextStyle;

/// Characters from `first` up to `end` that look alike.
struct TextRun {
    size_t first = 0;
    size_t end = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    float scale = 1;
    /// The width of every character, in text sizes; 0 leaves each its own.
    float pitch = 0;
    int link = -1;
};

/// Text with its tags read. A tag need not be closed, and what is not a known tag is text.
struct RichText {
    static RichText Parse(std::string_view source, const TextStyle& style);
    /// A text that shows as it stands, also among tags: for one that comes from outside, such as a name from a server.
    static std::string Escape(std::string_view text);

    std::u32string characters;
    std::vector<TextRun> runs;
    std::vector<std::string> links;
};

} // namespace Platform
