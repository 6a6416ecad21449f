#include "campaign/client/LogUtils.h"

#include "campaign/client/Prelude.h"
#include "platform/base/Hash.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace VantrixOrbiqSDK::LogUtils {
namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr std::string_view UserIdMember = "user_id";
constexpr std::string_view SecretMembers[] = {"key",   "redemption_code", "png_code",
                                              "email", "advertising_id",  UserIdMember};
/// Enough to tell the few users of one log apart.
constexpr size_t DigestDigits = 8;

/// Each thread hands over replies of its own.
thread_local const MessageHandover* innermostHandover = nullptr;

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

/// One past the end of the string or bare word that begins at `start`.
size_t EndOfValue(std::string_view json, size_t start)
{
    if (!IsQuote(json[start]))
        return std::min(json.find_first_of(",}]", start), json.size());
    for (size_t i = start + 1; i < json.size(); i += json[i] == '\\' ? 2 : 1)
        if (json[i] == json[start])
            return i + 1;
    return json.size();
}

/// Where the value begins, when the string from `start` to `end` is the name of a secret member.
size_t FindSecretValue(std::string_view json, size_t start, size_t end)
{
    const size_t colon = json.find_first_not_of(Blanks, end);
    if (colon == json.npos || json[colon] != ':')
        return json.npos;
    if (std::ranges::count(SecretMembers, json.substr(start + 1, end - start - 2)) == 0)
        return json.npos;
    return json.find_first_not_of(Blanks, colon + 1);
}

/// What the log shows in place of the value of that secret member: a user id as its digest, and null as it is.
std::string MaskOf(std::string_view member, std::string_view value)
{
    try {
        if (const Json parsed = Json::Parse(value); parsed.IsNull())
            return "null";
        else if (member == UserIdMember && parsed.IsString())
            return fmt::format("\"{}\"", UserIdDigest(parsed.AsString()));
    } catch (const JsonError&) {
        // Cut off, or not JSON at all.
    }
    return fmt::format("\"{}\"", Mask);
}

} // namespace

void Log(std::string_view color, std::string_view tag, std::string_view content)
{
    Platform::Log::Info("<color={}>{}:</color> {}", color, tag, content);
}

void ConditionalLog(bool condition, std::string_view color, std::string_view tag, std::string_view content)
{
    if (condition)
        Log(color, tag, content);
}

void Warning(std::string_view tag, std::string_view content)
{
    Platform::Log::Warning("{}: {}", tag, content);
}

std::string ServerSays(std::string_view message)
{
    return (MessageHandover::IsOwnMessage(message) ? "" : "The campaign server says: ") +
           Platform::Log::Outside(message);
}

MessageHandover::MessageHandover(std::string_view message, OrbiqMessageSource source)
    : _message(message), _source(source), _outer(std::exchange(innermostHandover, this))
{}

MessageHandover::~MessageHandover()
{
    innermostHandover = _outer;
}

bool MessageHandover::IsOwnMessage(std::string_view message)
{
    return innermostHandover && innermostHandover->_source == OrbiqMessageSource::Sdk &&
           innermostHandover->_message == message;
}

std::string UserIdDigest(std::string_view userId)
{
    return "sha256:" + Platform::Hash::Sha256Hex(userId).substr(0, DigestDigits);
}

std::string MaskSecrets(std::string_view json)
{
    std::string masked;
    size_t copied = 0;
    for (size_t at = json.find_first_of("\"'"); at != json.npos; at = json.find_first_of("\"'", at)) {
        const size_t start = std::exchange(at, EndOfValue(json, at));
        const size_t value = FindSecretValue(json, start, at);
        if (value == json.npos)
            continue;
        const std::string_view member = json.substr(start + 1, at - start - 2);
        masked += json.substr(copied, value - copied);
        at = copied = EndOfValue(json, value);
        masked += MaskOf(member, json.substr(value, at - value));
    }
    return masked.append(json.substr(copied));
}

} // namespace VantrixOrbiqSDK::LogUtils
