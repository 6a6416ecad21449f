// The save buffer's text, as a remote save brings it back. Whatever it keeps of a text, it writes so that a second
// buffer reads the same values from it.

#include "engine/savedata/remote/SaveDataBuffer.h"
#include "fuzz/Fuzz.h"

using namespace BrellowEngine;

namespace {

class NoStorage : public SaveDataBuffer::ILoadSaveHandler {
public:
    void Load(SaveDataBuffer&, DOnLoadSaveResult) override {}
    void Save(SaveDataBuffer&, DOnLoadSaveResult) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NoStorage storage;
    SaveDataBuffer buffer("fuzz", storage);
    if (!buffer.Deserialize(Fuzz::Text(data, size)))
        return 0;

    const std::string written = buffer.Serialize();
    SaveDataBuffer again("fuzz", storage);
    Fuzz::Require(again.Deserialize(written), "the buffer refuses its own text");
    Fuzz::Require(again.Serialize() == written, "the buffer's own text reads back otherwise");
    return 0;
}
