#pragma once

#include "platform/content/Ref.h"

namespace Platform::Overrides {

/// Sets the fields of this record that `Resources::Override` was asked to.
void Apply(Ref record);

/// Every assignment so far, one a line, in the order given.
std::string Assignments();

} // namespace Platform::Overrides
