#pragma once

#include "engine/core/Prelude.h"

namespace Velmor {
using namespace BrellowEngine;
}
