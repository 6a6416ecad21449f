#pragma once

#include "engine/core/Prelude.h"
#include "platform/net/HttpRequest.h"

namespace BrellowEngine::Extensions {

/// A form POST with one field for each entry, in order. It is sent once an `HttpRequest` is made from it.
inline HttpOptions HttpPost(std::string url, const Url::Fields& post)
{
    return HttpOptions::PostForm(std::move(url), post);
}

} // namespace BrellowEngine::Extensions
