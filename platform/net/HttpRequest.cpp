/*
 * Puts a request's public interface over one HttpTransfer, which the constructor creates from the
 * options and the request alone owns. The getters read the transfer's outcome at the time of the
 * call and keep nothing here. A request that was moved from has no transfer left, so it may only
 * be assigned to or destroyed.
 */
#include "platform/net/HttpRequest.h"

#include "platform/base/Text.h"
#include "platform/net/HttpTransfer.h"

namespace Platform {

HttpOptions HttpOptions::Post(std::string url, std::string body, std::string contentType)
{
    return {.url = std::move(url),
            .method = "POST",
            .body = std::move(body),
            .headers = {{"Content-Type", std::move(contentType)}}};
}

HttpOptions HttpOptions::PostForm(std::string url, const Url::Fields& fields)
{
    // The body's encoding and the content type have to match, so both are set here.
    return Post(std::move(url), Url::EncodeForm(fields), "application/x-www-form-urlencoded");
}

HttpRequest::HttpRequest(HttpOptions options) : _transfer(std::make_unique<HttpTransfer>(std::move(options))) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
// Deleting the transfer takes its complete type, which the include above provides.
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const
{
    return _transfer->GetOutcome().isDone;
}
EHttpFailure HttpRequest::Failure() const
{
    return _transfer->GetOutcome().failure;
}
const std::string& HttpRequest::Error() const
{
    return _transfer->GetOutcome().error;
}
bool HttpRequest::IsFailureLogged() const
{
    return _transfer->GetOutcome().isFailureLogged;
}
void HttpRequest::Abort()
{
    _transfer->Fail(EHttpFailure::ABORTED, "Request aborted");
}
int HttpRequest::Status() const
{
    return _transfer->GetOutcome().status;
}
const std::string& HttpRequest::Reason() const
{
    return _transfer->GetOutcome().reason;
}
const HttpHeaders& HttpRequest::Headers() const
{
    return _transfer->GetOutcome().headers;
}
const std::string& HttpRequest::RedirectUrl() const
{
    return _transfer->GetOutcome().redirectUrl;
}
const std::string& HttpRequest::Body() const
{
    // The reference leads into the transfer, so it must not be used after the request is gone.
    return _transfer->GetOutcome().body;
}
float HttpRequest::Progress() const
{
    return _transfer->Progress();
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const
{
    // Upper-casing the name lets callers write it in any case. The value is returned as a copy,
    // which can outlive the request.
    const std::string* value = Headers().Find(Text::ToUpper(name));
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace Platform
