#pragma once

#include <stdexcept>

namespace BrellowEngine {

/// Thrown by an operation that an interface names but this object does not offer.
class NotImplementedError : public std::logic_error {
public:
    using logic_error::logic_error;
};

} // namespace BrellowEngine
