#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Marks a field whose text, or each of whose texts, is a key of the localisation table that the game shows in the
/// player's language: `type.Field("_nameNode", &ParkInfo::_nameNode).Mark(TextKey())`. The content rules check
/// every key that content gives such a field against the text files. The campaign client's keys, which its own table
/// looks up, are marked `TranslationKey` instead.
struct TextKey : Marker {};

} // namespace BrellowEngine
