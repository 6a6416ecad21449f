#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"
#include "platform/base/Enum.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

/// How values are read from the server's replies: leniently, so that a node of the wrong kind never fails.
namespace VantrixOrbiqSDK::ReturnValues {

inline constexpr char True[] = "true";
inline constexpr char False[] = "false";
inline constexpr char Null[] = "null";
inline constexpr char SuccessStatus[] = "SUCCESS";

/// Absent, empty, or "null" in any letter case.
bool IsNull(const OptionalText& value);
/// "true" in any letter case.
bool IsTrue(const OptionalText& value);
std::string StringifyBool(bool value);
OptionalText ParseNullable(const OptionalText& value);

/// A string, or the JSON text of a number or boolean; none for anything else.
OptionalText ReadText(const Json& node);
/// The same for texts that are only shown; empty when there is none.
std::string ReadDisplayText(const Json& node);
/// An address or a code; empty for whatever `IsNull` accepts.
std::string ReadNullable(const Json& node);
bool ReadFlag(const Json& node);
/// A number or a numeric text; otherwise 0.
double ReadNumber(const Json& node);
int ReadInteger(const Json& node);
int64_t ReadTicks(const Json& node, int64_t fallback = 0);

/// An array's elements or an object's member values, in order.
std::vector<Json> ReadElements(const Json& node);
/// The one at that place among them, which are `node.Size()`, without a copy of the others.
const Json& ElementAt(const Json& node, size_t position);

/// A text, or JSON null for none.
Json ToJson(const OptionalText& text);
Json ToJson(const std::vector<std::string>& texts);

/// The member with exactly this name, or with this decimal value.
template <class E>
E ParseMember(const OptionalText& text, E fallback)
{
    for (const Enumerator& member : Enumerators<E>())
        if (text && (*text == member.name || Text::ParseLong(*text) == member.value))
            return static_cast<E>(member.value);
    return fallback;
}

} // namespace VantrixOrbiqSDK::ReturnValues
