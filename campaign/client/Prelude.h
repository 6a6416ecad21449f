#pragma once

#include "platform/Prelude.h"

namespace VantrixOrbiqSDK {
using namespace Platform;
}
