/*
 * Encodes grey frames as MPEG-4 and muxes them into a Matroska file held in memory. The encoder
 * opens first, since the stream copies its parameters from it; the output, the header, the frames
 * and the trailer follow in that order. Packets pass from the encoder through the muxer to two
 * callbacks, which write and seek in a `MemoryFile`. Failed steps become exceptions.
 */
#include "tests/support/MadeVideo.h"

#include <cstring>
#include <memory>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

constexpr int FRAMES_PER_SECOND = 24;
constexpr int WRITE_BUFFER_BYTES = 32 * 1024;
constexpr uint8_t GREY = 128;

// FFmpeg reports failure as a negative number. Zero and above are success, so a positive result
// passes too.
void Checked(int result, const char* step)
{
    if (result < 0)
        throw std::runtime_error(std::string("A video cannot be made: ") + step);
}

/// Where the muxer writes to, and seeks back in to finish the header.
struct MemoryFile {
    std::string bytes;
    // After a seek this may lie before the end of `bytes`, and the next write then replaces what
    // is there.
    size_t position = 0;
};

} // namespace

std::string MadeVideo::Encode() const
{
    MemoryFile file;
    AVFormatContext* format = nullptr;
    Checked(avformat_alloc_output_context2(&format, nullptr, "matroska", nullptr), "no matroska muxer");
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder)
        throw std::runtime_error("A video cannot be made: no MPEG-4 encoder");
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    AVIOContext* output = nullptr;
    // Captures by reference, so it frees what exists at the time of the call; these functions
    // accept null, and `output` may not be made yet. `avio_context_free` leaves the buffer alone,
    // so that goes first, and through `output`, because FFmpeg may have replaced the one it was
    // given.
    const auto cleanUp = [&] {
        if (output)
            av_freep(&output->buffer);
        avio_context_free(&output);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_free_context(format);
    };

    try {
        codec->width = frameSize.x;
        codec->height = frameSize.y;
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        codec->time_base = {1, FRAMES_PER_SECOND};
        codec->framerate = {FRAMES_PER_SECOND, 1};
        // Such a container keeps the codec's setup data in its own header, so the encoder must
        // hand it over apart from the frames. The flag counts only if set before the encoder
        // opens.
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Checked(avcodec_open2(codec, encoder, nullptr), "the encoder does not open");

        AVStream* stream = avformat_new_stream(format, nullptr);
        Checked(avcodec_parameters_from_context(stream->codecpar, codec), "no stream parameters");
        stream->time_base = codec->time_base;
        // Changes only what the container claims: the encoder already has `frameSize`. It must
        // stand after the copying of the parameters, which would overwrite it, and before the
        // header is written.
        if (headerSize != Platform::Vec2i()) {
            stream->codecpar->width = headerSize.x;
            stream->codecpar->height = headerSize.y;
        }

        output = avio_alloc_context(
            static_cast<uint8_t*>(av_malloc(WRITE_BUFFER_BYTES)), WRITE_BUFFER_BYTES, 1, &file, nullptr,
            [](void* self, auto* buffer, int size) {
                auto& to = *static_cast<MemoryFile*>(self);
                // Grows the file only for a write that passes its end. With 100 bytes and a
                // position of 40, a write of 20 replaces bytes 40 to 59 and the size stays 100.
                if (to.bytes.size() < to.position + size)
                    to.bytes.resize(to.position + size);
                std::memcpy(to.bytes.data() + to.position, buffer, size);
                to.position += size;
                return size;
            },
            [](void* self, int64_t offset, int whence) -> int64_t {
                auto& to = *static_cast<MemoryFile*>(self);
                if (whence & AVSEEK_SIZE)
                    return static_cast<int64_t>(to.bytes.size());
                // `AVSEEK_FORCE` is a hint that may be added to `whence`, so it is masked out
                // before the comparison.
                if ((whence & ~AVSEEK_FORCE) != SEEK_SET)
                    return AVERROR(EINVAL);
                to.position = static_cast<size_t>(offset);
                return offset;
            });
        format->pb = output;
        Checked(avformat_write_header(format, nullptr), "the header is not written");

        frame->width = frameSize.x;
        frame->height = frameSize.y;
        frame->format = AV_PIX_FMT_YUV420P;
        Checked(av_frame_get_buffer(frame, 0), "no frame");
        for (int plane = 0; plane < 3; ++plane) {
            // YUV420P halves the two colour planes, rounded up: a height of 5 gives 5 rows of
            // brightness and 3 of each colour. The value 128 is middle grey in the first plane and
            // no colour in the others.
            const int rows = plane == 0 ? frameSize.y : (frameSize.y + 1) / 2;
            std::memset(frame->data[plane], GREY, static_cast<size_t>(frame->linesize[plane]) * rows);
        }

        const auto writePackets = [&] {
            // A negative result ends the loop: the encoder wants another frame or, once flushed,
            // has no packet left.
            while (avcodec_receive_packet(codec, packet) >= 0) {
                // Writing the header may change the stream's time base, and Matroska counts in
                // milliseconds. Frame 1, at 1/24 of a second, becomes 42.
                av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
                packet->stream_index = stream->index;
                Checked(av_interleaved_write_frame(format, packet), "a frame is not written");
            }
        };
        for (int index = 0; index < frames; ++index) {
            frame->pts = index;
            Checked(avcodec_send_frame(codec, frame), "a frame is not encoded");
            writePackets();
        }
        // A null frame tells the encoder that no more will come, so that it gives up the packets
        // it still holds before the trailer is written.
        Checked(avcodec_send_frame(codec, nullptr), "the encoder does not finish");
        writePackets();
        Checked(av_write_trailer(format), "the end is not written");
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
    // A member of a local is not moved by itself on return; without `std::move` the whole file
    // would be copied.
    return std::move(file.bytes);
}
