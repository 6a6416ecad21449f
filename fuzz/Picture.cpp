// A picture from a campaign server, the configuration server or the content pack: its header read for its size, and
// then decoded. Only a picture whose header gives a picture's size is decoded, and at the size that it gave.

#include "fuzz/Fuzz.h"
#include "platform/render/Texture.h"
#include "platform/scene/Destruction.h"

using namespace Platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes = Fuzz::Text(data, size);
    const std::optional<Vec2i> header = Texture::ReadSize(bytes);
    const Handle<Texture> picture = Texture::Decode(bytes);
    if (!picture)
        return 0;
    Fuzz::Require(header && Texture::IsPictureSize(*header), "a picture is decoded that its header did not allow");
    Fuzz::Require(picture->Size() == *header, "a picture is decoded at another size than its header gave");
    Fuzz::Require(picture->Pixels().size() == static_cast<size_t>(header->x) * header->y, "the pixels are short");
    DestroyNow(picture);
    // Its memory goes at the end of a frame, which a fuzzer has not.
    Destruction::EndFrame();
    return 0;
}
