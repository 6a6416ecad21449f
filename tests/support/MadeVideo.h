#pragma once

#include "platform/base/Math.h"

#include <string>

/// A Matroska file of grey frames, made here with the library that the game decodes with, so that a test can have a
/// video of any size without a file of that size in the repository. Its header may claim a size other than its frames
/// have, as a hostile server's may.
struct MadeVideo {
    Platform::Vec2i frameSize;
    /// The frames' own, unless set.
    Platform::Vec2i headerSize;
    int frames = 2;

    std::string Encode() const;
};
