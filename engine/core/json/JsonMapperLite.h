#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/JsonReader.h"

namespace BrellowEngine {

/// Builds a tree without nulls from a token stream: a null member becomes the text "Null" and a null element is
/// dropped. An empty object is a node without a kind. The reader's own errors reach the caller.
class JsonMapperLite {
public:
    /// Null for a document without content, and for one whose root is neither an object nor an array.
    static Json ToObject(JsonReader& reader);
    /// These two read from after the opening bracket through the closing one.
    static Json ParseObject(JsonReader& reader, bool isRoot = false);
    static void parseArray(JsonReader& reader, Json& arrayRoot);

    /// Logs every token.
    inline static bool DO_DEBUG = false;

private:
    inline static bool _loadedAnything = false;
};

} // namespace BrellowEngine
