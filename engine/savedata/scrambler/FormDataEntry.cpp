#include "engine/savedata/scrambler/FormDataEntry.h"

#include "platform/base/Log.h"

namespace BrellowEngine {

FormDataEntry::FormDataEntry(std::string key, std::optional<std::string> value, bool doEncrypt)
    : key(std::move(key)), value(std::move(value)), doEncrypt(doEncrypt)
{
    if (!this->value)
        Platform::Log::Error("FormDataEntry created with NULL value. Key [{}]", this->key);
}

} // namespace BrellowEngine
