#pragma once

#include "platform/base/Hash.h"

namespace BrellowEngine::Helpers {

/// The digest that is stored beside a protected value: SHA-256, as 64 lower-case hexadecimal digits.
inline std::string CryptoHash(std::string_view saveString)
{
    return Platform::Hash::Sha256Hex(saveString);
}

} // namespace BrellowEngine::Helpers
