#pragma once

namespace Platform {

/// Apart from the platform's other types, so that only a program that plays videos loads the decoding libraries.
void RegisterVideoTypes();

} // namespace Platform
