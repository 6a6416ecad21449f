#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Json.h"

namespace BrellowEngine {

/// Merges the YAML files of `text/`, whose entries read `KEY: {en: ..., de: ...}`, into the table that the facade
/// works on. A faulty file, and a key that is given twice, are logged as errors; the other texts stay.
Json LoadLocalisationTable();

} // namespace BrellowEngine
