#pragma once

#include "platform/net/HttpRequest.h"

#include <curl/curl.h>

namespace Platform {

/// The libcurl side of a request. It stays at one address, as libcurl points at it.
class HttpTransfer {
public:
    struct Outcome {
        bool isDone = false;
        EHttpFailure failure = EHttpFailure::NONE;
        std::string error;
        /// The failure is in the log already, in a warning of its own.
        bool isFailureLogged = false;
        int status = 0;
        std::string reason;
        HttpHeaders headers;
        std::string redirectUrl;
        std::string body;
    };

    explicit HttpTransfer(HttpOptions options);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() { Detach(); }

    const Outcome& GetOutcome() const { return _outcome; }
    float Progress() const;
    void Fail(EHttpFailure failure, std::string error);

    /// The once-a-frame work that needs no socket: reading a local address, and the time-out.
    void Update();
    void OnExchangeEnded(CURLcode result);

private:
    /// Why a callback of libcurl stopped the exchange. They may not throw, so they leave the failing to later.
    enum class EStop { NONE, TOO_LARGE, OUT_OF_MEMORY, FOREIGN_REDIRECT };

    bool IsWellFormed() const;
    void Send();
    void SetMethodAndBody();
    void SetHeaders();
    void ReadLocal();
    void TakeHeaderLine(std::string_view line);
    /// Whether the response whose headers have just ended would take secrets to another origin.
    bool LeadsSecretsAway();
    void FailForeignRedirect();
    bool TakeBodyBytes(std::string_view bytes) noexcept;
    void FailTooLarge();
    /// A warning, unless the caller sums up its failures itself.
    void LogMisbehaviour(std::string_view error);
    void Detach();

    static size_t OnHeaderBytes(char* bytes, size_t, size_t count, void* transfer) noexcept;
    static size_t OnBodyBytes(char* bytes, size_t, size_t count, void* transfer) noexcept;

    HttpOptions _options;
    Outcome _outcome;
    double _startTime;
    EStop _stop = EStop::NONE;
    char _errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headerLines{nullptr, curl_slist_free_all};
    /// Null unless an exchange with a server is under way.
    std::unique_ptr<CURL, void (*)(CURL*)> _curl{nullptr, curl_easy_cleanup};
};

} // namespace Platform
