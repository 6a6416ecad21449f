#pragma once

#include "campaign/client/Enumerations.h"
#include "campaign/client/Flags.h"

#include <string>
#include <string_view>

/// The SDK's optional log lines. Each class has a set of log flags, all off by default, and logs under its own name.
namespace VantrixOrbiqSDK::LogUtils {

/// Writes one information line whose tag shows in `color`.
void Log(std::string_view color, std::string_view tag, std::string_view content);

void ConditionalLog(bool condition, std::string_view color, std::string_view tag, std::string_view content);

template <FlagSet E>
void ConditionalLog(E value, E required, std::string_view color, std::string_view tag, std::string_view content)
{
    ConditionalLog(HasAnyFlag(value, required), color, tag, content);
}

/// Writes one warning under the tag, whatever the log flags say: for what the SDK does about a server's odd reply.
void Warning(std::string_view tag, std::string_view content);

/// How a log line quotes the message of a campaign server's reply: after words that say whose it is, and through
/// `Log::Outside`. So no server can write a line that reads as one of the game's own, such as that of a confirmed
/// claim. A message that the SDK made itself, in place of a reply's, is quoted without those words while its reply is
/// handed over (`MessageHandover`).
std::string ServerSays(std::string_view message);

/// Says whose the message of a reply is while the reply is handed to its callback, which gets the message as bare
/// text. `ServerSays` asks the innermost handover, and takes any other text for the server's. A handover lasts one
/// call, never across a wait.
class MessageHandover {
public:
    MessageHandover(std::string_view message, OrbiqMessageSource source);
    MessageHandover(const MessageHandover&) = delete;
    MessageHandover& operator=(const MessageHandover&) = delete;
    ~MessageHandover();

    /// Whether the text is the message being handed over, and the SDK wrote it.
    static bool IsOwnMessage(std::string_view message);

private:
    std::string_view _message;
    OrbiqMessageSource _source;
    const MessageHandover* _outer;
};

/// What stands in a log line in place of an API key, a redemption code, an e-mail address or an advertising id.
inline constexpr std::string_view Mask = "***";

/// What stands in a log line in place of a user id: the start of its digest, which tells one user from another and
/// gives the id to no one who reads the log.
std::string UserIdDigest(std::string_view userId);

/// Masks the secret members of a JSON text, which may be malformed or cut off, and gives the digest of a user id.
std::string MaskSecrets(std::string_view json);

} // namespace VantrixOrbiqSDK::LogUtils
