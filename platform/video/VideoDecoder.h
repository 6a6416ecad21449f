#pragma once

#include <memory>
#include <string>

namespace Platform {

class Texture;

/// Decodes an MP4, QuickTime, Matroska or WebM file that is held in memory, going by its content. It opens nothing
/// else, so a file cannot send it to another file or address. A video whose header or frames are larger than a picture
/// that the game reads (`Texture::LARGEST_PICTURE_SIDE`) is refused before such a frame is decoded. Failures throw
/// `std::runtime_error`.
class VideoDecoder {
public:
    /// The largest video file that is fetched. A minute at 720p for a phone needs about a third.
    static constexpr size_t LARGEST_FILE_BYTES = size_t{64} << 20;

    /// Stands on the first frame.
    explicit VideoDecoder(std::string bytes);
    ~VideoDecoder();

    double FrameSeconds() const;
    int AudioTrackCount() const;

    /// False at the end, where it stays on the last frame.
    bool NextFrame();
    void Rewind();
    /// Stretches the current frame over the texture.
    void Paint(Texture& target);

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Platform
