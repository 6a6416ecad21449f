#pragma once

// The object model, which nearly every class above the platform needs.

#include "platform/base/Clock.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Listeners.h"
