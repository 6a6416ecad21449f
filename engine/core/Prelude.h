#pragma once

#include "platform/Prelude.h"

namespace BrellowEngine {
using namespace Platform;
}
