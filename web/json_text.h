#pragma once

#include <string>
#include <string_view>

namespace quarvex {

// `text` (UTF-8) as a JSON string literal, quotes included. Control characters and
// bytes that are not valid UTF-8 are escaped, so the page's JSON.parse always succeeds.
std::string JsonString(std::string_view text);

}  // namespace quarvex
