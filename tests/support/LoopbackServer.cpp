/*
 * Serves HTTP or HTTPS on a free local port, with replies that can be whole, silent, stalled, cut
 * short or nearly endless. The constructor binds and starts a listener thread; each request is
 * then recorded, matched to a handler by its path and delivered in the way the reply asks.
 * Handlers and recorded requests are shared between the test and the server's threads under one
 * mutex. The destructor first releases deliveries that wait on purpose, then stops the server and
 * joins the thread.
 */
#include "tests/support/LoopbackServer.h"

#include "platform/base/Text.h"
#include "tests/support/TemporaryFolder.h"

#include <httplib.h>

#include <atomic>
#include <future>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <zlib.h>

namespace {

constexpr const char* Host = "127.0.0.1";
constexpr size_t EndlessChunkBytes = 64 * 1024;

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*))
{
    return {object, release};
}

// Makes a self-signed certificate with a new key each time and writes it to the file, so that a
// client can be told to trust it.
std::unique_ptr<httplib::Server> MakeSecureServer(const std::filesystem::path& certificateFile)
{
    constexpr long Hour = 3600;
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto owned = Own(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from one hour ago to one hour ahead, which leaves room for small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -Hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate), Hour);
    X509_set_pubkey(certificate, key.get());

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(Host), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    // Clients check an IP address against the alternative names, not the common name, so the
    // address has to stand here too.
    const auto address =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    X509_add_ext(certificate, address.get(), -1);
    // The signature covers all that was set above, so it comes last.
    X509_sign(certificate, key.get(), EVP_sha256());

    // The file's owner is a temporary that ends with this statement, so the file is written and
    // closed before the server is returned.
    PEM_write_bio_X509(Own(BIO_new_file(certificateFile.c_str(), "w"), BIO_free_all).get(), certificate);
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

} // namespace

struct LoopbackServer::State {
    Reply Answer(const httplib::Request& incoming);
    void Deliver(const Reply& reply, httplib::Response& response);
    bool SendEndlessly(const std::string& body, httplib::DataSink& sink);

    TemporaryFolder folder;
    std::string origin;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    std::promise<void> end;
    // Shared, because several deliveries may wait for the end at once. It must be declared after
    // the promise it is made from.
    std::shared_future<void> ended = end.get_future();

    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
    std::atomic<size_t> endlessBytesSent = 0;
};

LoopbackServer::Reply LoopbackServer::State::Answer(const httplib::Request& incoming)
{
    Request request{.method = incoming.method, .path = incoming.path, .target = incoming.target, .body = incoming.body};
    // Names are stored in upper case, so a test looks up "CONTENT-TYPE" however the client wrote
    // it.
    for (const auto& [name, value] : incoming.headers)
        request.headers[Platform::Text::ToUpper(name)] = value;

    // The handler is copied under the lock and called outside it, so it may itself call On or
    // Requests without a deadlock.
    Handler handler;
    {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        // An unknown path falls back to the handler of the empty path; if there is none either,
        // the reply is a 404.
        handler = handlers[handlers.contains(request.path) ? request.path : ""];
    }
    return handler ? handler(request) : Reply{.status = 404};
}

void LoopbackServer::State::Deliver(const Reply& reply, httplib::Response& response)
{
    // Holds back even the status until the server is being destroyed.
    if (reply.delivery == EDelivery::SILENCE)
        ended.wait();
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    if (reply.delivery == EDelivery::WHOLE || reply.delivery == EDelivery::SILENCE)
        return response.set_content(reply.body, reply.contentType);
    if (reply.delivery == EDelivery::ENDLESS)
        return response.set_chunked_content_provider(
            "application/octet-stream",
            [body = reply.body, this](size_t, httplib::DataSink& sink) { return SendEndlessly(body, sink); });

    // No length is announced and the body ends normally after half, so the client cannot tell from
    // a length that "abcdef" came as "abc".
    if (reply.delivery == EDelivery::UNSIZED_CUT)
        return response.set_content_provider(
            reply.contentType, [half = reply.body.substr(0, reply.body.size() / 2)](size_t, httplib::DataSink& sink) {
                sink.write(half.data(), half.size());
                sink.done();
                return true;
            });
    // Announces the full size but sends half, say 5 of 10 bytes, and returning false then breaks
    // the connection off. A stall keeps it open without data until the server ends.
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [reply, this](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(reply.body.data(), reply.body.size() / 2);
                                      if (reply.delivery == EDelivery::STALL)
                                          ended.wait();
                                      return false;
                                  });
}

bool LoopbackServer::State::SendEndlessly(const std::string& body, httplib::DataSink& sink)
{
    std::string chunk;
    // Repeats the body up to at least 64 KiB, so 1000 bytes become a chunk of 66000. An empty body
    // is replaced by a space, or this loop would never end.
    while (chunk.size() < EndlessChunkBytes)
        chunk += body.empty() ? " " : body;
    for (size_t sent = 0; sent < ENDLESS_BYTES; sent += chunk.size()) {
        // A failed write means that the client has gone, and that chunk is not counted.
        if (!sink.write(chunk.data(), chunk.size()))
            return false;
        endlessBytesSent += chunk.size();
    }
    sink.done();
    return true;
}

LoopbackServer::LoopbackServer(EScheme scheme) : _state(std::make_unique<State>())
{
    // Keeps clients that heed this variable from sending local requests through a proxy.
    setenv("no_proxy", Host, 1);
    // The certificate's path lies in the state's folder, so the state has to exist first.
    _state->server = scheme == EScheme::HTTPS ? MakeSecureServer(Certificate()) : std::make_unique<httplib::Server>();

    httplib::Server& server = *_state->server;
    const httplib::Server::Handler serve = [state = _state.get()](const auto& request, auto& response) {
        state->Deliver(state->Answer(request), response);
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // A connection that is kept open would hold up the server's end.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);

    // Binds before the thread starts, so the port is known for the origin and requests can be
    // addressed at once.
    const int port = server.bind_to_any_port(Host);
    if (port < 0)
        throw std::runtime_error("The loopback server found no port");
    _state->origin = fmt::format("{}://{}:{}", scheme == EScheme::HTTPS ? "https" : "http", Host, port);
    _state->listener = std::thread([&server] { server.listen_after_bind(); });
    // Waits so that a test can connect straight away and the destructor finds a running server to
    // stop.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    // Comes first: a silent or stalled delivery waits for this, and the join below would otherwise
    // wait for it for ever.
    _state->end.set_value();
    _state->server->stop();
    _state->listener.join();
}

void LoopbackServer::On(const std::string& path, Reply reply)
{
    On(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::On(const std::string& path, Handler handler)
{
    const std::lock_guard lock(_state->mutex);
    // Replaces an earlier handler of the same path, even while the server runs.
    _state->handlers[path] = std::move(handler);
}

std::string LoopbackServer::Url(std::string_view path) const
{
    return _state->origin + std::string(path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::lock_guard lock(_state->mutex);
    // Returns a copy, so the caller can read it while more requests arrive.
    return _state->requests;
}

std::filesystem::path LoopbackServer::Certificate() const
{
    // The file exists only for an HTTPS server.
    return _state->folder / "certificate.pem";
}

size_t LoopbackServer::EndlessBytesSent() const
{
    return _state->endlessBytesSent;
}

std::string LoopbackServer::Gzip(std::string_view bytes)
{
    // In zlib 15 is the largest window, and adding 16 asks for a gzip header instead of a zlib
    // one.
    constexpr int GzipWindowBits = 15 + 16;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib cannot compress");
    // This is the upper limit for the packed size, so a single deflate call can finish.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // Checked only after deflateEnd, so the stream is released on failure too.
    if (result != Z_STREAM_END)
        throw std::runtime_error("zlib cannot compress");
    return packed;
}
