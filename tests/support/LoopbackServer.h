#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real web server on a free port of 127.0.0.1. A path without a reply gets 404. Text and JSON are gzipped for a
/// client that accepts it.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path with its query, as it was sent.
        std::string target;
        /// By their names in upper case.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    enum class EDelivery {
        WHOLE,
        SILENCE, ///< nothing is sent for as long as the server lives
        STALL,   ///< half of the body is sent, and then nothing
        CUT,     ///< half of the body is sent, and then the connection is closed
        /// Half of the body is sent without a length, and then the connection is closed: the client cannot tell it from
        /// a whole body.
        UNSIZED_CUT,
        /// The body over and over, in chunks, until the client hangs up. One that never does gets `ENDLESS_BYTES`,
        /// and then the end of the reply, so that a test of a fault stays within memory. It is never compressed, so
        /// that what was sent is what the client had to take.
        ENDLESS,
    };
    static constexpr size_t ENDLESS_BYTES = size_t{64} << 20;

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        std::vector<std::pair<std::string, std::string>> headers;
        EDelivery delivery = EDelivery::WHOLE;

        static Reply Redirect(int status, std::string location)
        {
            return {.status = status, .headers = {{"Location", std::move(location)}}};
        }
    };

    /// It runs on one of the server's threads, so it must not touch the game or the log.
    using Handler = std::function<Reply(const Request&)>;

    enum class EScheme { HTTP, HTTPS };

    explicit LoopbackServer(EScheme scheme = EScheme::HTTP);
    ~LoopbackServer();

    /// Sets or replaces the answer to that path, whatever the method.
    void On(const std::string& path, Reply reply);
    void On(const std::string& path, Handler handler);
    /// Answers the paths that have no answer of their own.
    void OnAny(Handler handler) { On("", std::move(handler)); }

    /// "http://127.0.0.1:PORT" and the path.
    std::string Url(std::string_view path = {}) const;
    /// All that have arrived, in order.
    std::vector<Request> Requests() const;
    /// The self-signed certificate of an HTTPS server, for `Http::TrustCertificates`.
    std::filesystem::path Certificate() const;
    /// What the endless replies have sent so far, before any compression.
    size_t EndlessBytesSent() const;

    /// Gzip's form of the bytes, for a reply that says `Content-Encoding: gzip` and is not text, which would be
    /// compressed again.
    static std::string Gzip(std::string_view bytes);

private:
    struct State;

    std::unique_ptr<State> _state;
};
