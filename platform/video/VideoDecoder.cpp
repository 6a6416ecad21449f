/*
 * Reads a video held in memory through FFmpeg, decodes it frame by frame and copies the current
 * frame into a texture. The constructor opens the container, then the codec, and decodes the first
 * frame, so a constructed decoder has a picture to paint. `NextFrame` asks the codec for a frame
 * and calls `Feed` for as long as it wants more packets. `State` owns the FFmpeg objects and the
 * bytes they read, and `Checked` turns FFmpeg's negative results into exceptions.
 */
#include "platform/video/VideoDecoder.h"

#include "platform/render/Texture.h"

#include <cstring>
#include <fmt/format.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Platform {
namespace {

constexpr int READ_BUFFER_BYTES = 32 * 1024;

// Results that are not negative pass through, so a call that returns an index can be wrapped too.
int Checked(int result)
{
    if (result >= 0)
        return result;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(std::string("The video cannot be read: ") + reason);
}

/// A video shows no larger than a picture that the game reads.
void RequireShowableSize(std::string_view what, int width, int height)
{
    if (!Texture::IsPictureSize({width, height}))
        throw std::runtime_error(fmt::format("{} is {}x{}, and a video may be no larger than {} pixels a side", what,
                                             width, height, Texture::LARGEST_PICTURE_SIDE));
}

/// What FFmpeg reads from. It calls back from C, so nothing here may throw.
struct MemoryFile {
    std::string bytes;
    int64_t position = 0;

    static int Read(void* self, uint8_t* buffer, int size) noexcept
    {
        auto& file = *static_cast<MemoryFile*>(self);
        // The minimum is taken in 64 bits, before narrowing. With 100 bytes, a read of 32 at
        // position 90 gives 10; at position 120 the count is -20, which reports the end.
        const auto count = static_cast<int>(std::min<int64_t>(size, std::ssize(file.bytes) - file.position));
        if (count <= 0)
            return AVERROR_EOF;
        std::memcpy(buffer, file.bytes.data() + file.position, count);
        file.position += count;
        return count;
    }

    static int64_t Seek(void* self, int64_t offset, int whence) noexcept
    {
        auto& file = *static_cast<MemoryFile*>(self);
        // FFmpeg asks for the total size this way, and the position must not move.
        if (whence & AVSEEK_SIZE)
            return std::ssize(file.bytes);
        if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0)
            return AVERROR(EINVAL);
        // A place past the end is accepted here; the next `Read` then reports the end.
        return file.position = offset;
    }
};

} // namespace

struct VideoDecoder::State {
    // Also runs when the decoder's constructor throws halfway, so any of these pointers may still
    // be null, which the calls accept.
    ~State()
    {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_frame_free(&incoming);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        // Closing the container leaves an input that was supplied to it alone, so it is freed
        // here, afterwards. FFmpeg may have replaced the buffer since it was allocated, so it is
        // reached through the input.
        if (input)
            av_freep(&input->buffer);
        avio_context_free(&input);
    }

    void OpenContainer()
    {
        input = avio_alloc_context(static_cast<uint8_t*>(av_malloc(READ_BUFFER_BYTES)), READ_BUFFER_BYTES, 0, &file,
                                   &MemoryFile::Read, nullptr, &MemoryFile::Seek);
        format = avformat_alloc_context();
        // With its input set before opening, the container reads through the callbacks, and the
        // name given to `avformat_open_input` can be empty.
        format->pb = input;
        // The container frees these strings itself, so they must come from FFmpeg's allocator.
        format->format_whitelist = av_strdup("mov,matroska");
        format->protocol_whitelist = av_strdup("none");
        // On failure FFmpeg frees the container and sets `format` to null, so the destructor does
        // not free it twice.
        Checked(avformat_open_input(&format, "", nullptr, nullptr));
    }

    void OpenCodec()
    {
        const AVCodec* decoder = nullptr;
        const int index = Checked(av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0));
        // Belongs to `format` and is not freed separately.
        stream = format->streams[index];
        // The header's size is the video's word for what each frame takes, and the decoder allocates what it says: a
        // video is no larger than a picture that the game shows. Some headers leave it out, as an MP4 of MPEG-4 part 2
        // does; then the frames say it.
        if (const AVCodecParameters& header = *stream->codecpar; header.width != 0 || header.height != 0)
            RequireShowableSize("The video", header.width, header.height);
        codec = avcodec_alloc_context3(decoder);
        Checked(avcodec_parameters_to_context(codec, stream->codecpar));
        // The frames themselves may say otherwise: none gets more room than a header is allowed.
        codec->max_pixels = int64_t{Texture::LARGEST_PICTURE_SIDE} * Texture::LARGEST_PICTURE_SIDE;
        Checked(avcodec_open2(codec, decoder, nullptr));
    }

    /// Gives the decoder its next packet, or tells it that there are no more.
    void Feed()
    {
        int result = 0;
        // Packets of other streams, such as sound, are skipped. Each is released before the next
        // read overwrites it.
        do {
            av_packet_unref(packet);
            result = av_read_frame(format, packet);
        } while (result >= 0 && packet->stream_index != stream->index);
        // A null packet makes the codec hand out the frames that it still holds, after which it
        // reports the end.
        Checked(avcodec_send_packet(codec, result >= 0 ? packet : nullptr));
    }

    MemoryFile file;
    AVIOContext* input = nullptr;
    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    AVFrame* incoming = av_frame_alloc();
    SwsContext* scaler = nullptr;
};

VideoDecoder::VideoDecoder(std::string bytes) : _state(std::make_unique<State>())
{
    // This level holds for the whole process, not just for this decoder.
    av_log_set_level(AV_LOG_QUIET);
    // The bytes must be in place before the container opens, since opening already reads them.
    _state->file.bytes = std::move(bytes);
    _state->OpenContainer();
    _state->OpenCodec();
    if (!NextFrame())
        throw std::runtime_error("The video has no picture");
}

VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::FrameSeconds() const
{
    constexpr double USUAL_RATE = 30, HIGHEST_RATE = 120;
    const double rate = av_q2d(_state->stream->avg_frame_rate);
    // A rate of 25 gives 0.04 seconds, and 240 is held to 120. A missing rate of 0/0 becomes NaN,
    // which fails `rate > 0` and so counts as 30. The result is always above zero, which the loop
    // in `VideoPlayer::Advance` needs to end.
    return 1 / (rate > 0 ? std::min(rate, HIGHEST_RATE) : USUAL_RATE);
}

int VideoDecoder::AudioTrackCount() const
{
    const std::span streams(_state->format->streams, _state->format->nb_streams);
    return static_cast<int>(std::ranges::count(streams, AVMEDIA_TYPE_AUDIO,
                                               [](const AVStream* stream) { return stream->codecpar->codec_type; }));
}

bool VideoDecoder::NextFrame()
{
    int result = 0;
    // One frame can take several packets, so the codec is fed until it gives a frame, the end or
    // an error.
    while ((result = avcodec_receive_frame(_state->codec, _state->incoming)) == AVERROR(EAGAIN))
        _state->Feed();
    if (result == AVERROR_EOF)
        return false;
    Checked(result);
    RequireShowableSize("A frame of the video", _state->incoming->width, _state->incoming->height);
    // Decoding goes into `incoming`, so at the end or after a failure `frame` still holds the last
    // good picture.
    std::swap(_state->frame, _state->incoming);
    return true;
}

void VideoDecoder::Rewind()
{
    Checked(av_seek_frame(_state->format, _state->stream->index, 0, AVSEEK_FLAG_BACKWARD));
    // Drops frames from before the seek and lets the codec take packets again after it has
    // reported the end.
    avcodec_flush_buffers(_state->codec);
    NextFrame();
}

void VideoDecoder::Paint(Texture& target)
{
    const AVFrame& frame = *_state->frame;
    // The scaler is kept while sizes and pixel format stay the same; otherwise the old one is
    // freed and a new one returned, so the result must be stored.
    _state->scaler =
        sws_getCachedContext(_state->scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             target.Width(), target.Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_state->scaler)
        throw std::runtime_error("The video's pictures are of an unknown kind");

    // The scaler writes a little past the end of a row, so it gets a padded picture of its own.
    const std::unique_ptr<AVFrame, void (*)(AVFrame*)> scaled(av_frame_alloc(),
                                                              [](AVFrame* used) { av_frame_free(&used); });
    Checked(sws_scale_frame(_state->scaler, scaled.get(), &frame));
    const std::span<Rgba> pixels = target.EditPixels();
    // Rows are copied one by one, because the scaled rows may be padded, and in reverse: in a
    // texture 4 high, the picture's top row goes to row 3.
    for (int row = 0; row < target.Height(); ++row)
        std::memcpy(static_cast<void*>(&pixels[static_cast<size_t>(target.Height() - 1 - row) * target.Width()]),
                    scaled->data[0] + row * scaled->linesize[0], sizeof(Rgba) * target.Width());
}

} // namespace Platform
