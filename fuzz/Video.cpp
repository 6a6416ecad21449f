// A video from a campaign server, as the player reads it: opened, which decodes its first frame, then played on for a
// few frames, from the start again, and painted into a texture as the player paints. One whose header or frames are
// larger than a picture is refused by a throw before such a frame is decoded, so that the fuzzer's memory limit, which
// a frame of 8192 x 8192 would pass, stands for what a hostile video can make it allocate.

#include "fuzz/Fuzz.h"
#include "platform/render/Texture.h"
#include "platform/scene/Destruction.h"
#include "platform/video/VideoDecoder.h"

using namespace Platform;

namespace {

constexpr int FRAMES_PLAYED = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Handle<Texture> target = Asset::Create<Texture>(16, 9);
    try {
        VideoDecoder video{std::string(Fuzz::Text(data, size))};
        video.Paint(*target);
        for (int frame = 0; frame < FRAMES_PLAYED && video.NextFrame(); ++frame)
            video.Paint(*target);
        video.Rewind();
        video.Paint(*target);
    } catch (const std::runtime_error&) {
        // Refused, as the player refuses it.
    }
    DestroyNow(target);
    // Its memory goes at the end of a frame, which a fuzzer has not.
    Destruction::EndFrame();
    return 0;
}
