#pragma once

#include "platform/base/Json.h"

#include <functional>
#include <string>

/// Documents of many values, with which the tests, the benchmarks and the fuzz targets load the JSON reader.
namespace JsonShapes {

/// The JSON text of a list of the element: that many, or as many as keep the text within that many bytes.
inline std::string ListWithin(size_t bytes, const std::function<std::string(size_t)>& element, size_t count = SIZE_MAX)
{
    std::string list = "[";
    for (size_t i = 0; i < count; ++i) {
        const std::string next = (i ? "," : "") + element(i);
        if (list.size() + next.size() + 1 > bytes)
            break;
        list += next;
    }
    return list + "]";
}

/// Its values, each member's name counted as one more, as a reader counts them.
inline size_t ValuesOf(const Platform::Json& json)
{
    size_t values = 1;
    if (json.IsObject())
        for (const auto& [name, value] : json.Members())
            values += 1 + ValuesOf(value);
    if (json.IsArray())
        for (const Platform::Json& element : json.Elements())
            values += ValuesOf(element);
    return values;
}

} // namespace JsonShapes
