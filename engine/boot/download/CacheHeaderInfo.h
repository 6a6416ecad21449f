#pragma once

#include "platform/net/HttpRequest.h"

/// The text that lies beside a cached download and keeps its response's headers: one `"name":"value"` a line, between
/// braces. Nothing is escaped, so a value runs to the last quote of its line, as every ETag needs.
namespace BrellowEngine::CacheHeaderInfo {

std::string Format(const Platform::HttpHeaders& headers);
/// Adds each header of the text that `headers` lacks, and answers how many lines looked like a header and were not.
int Parse(std::string_view text, Platform::HttpHeaders& headers);
/// How many seconds a `Cache-Control` value keeps a copy fresh, the last directive that speaks of it winning; -1 for
/// none.
int MaxAgeSeconds(std::string_view cacheControl);

} // namespace BrellowEngine::CacheHeaderInfo
