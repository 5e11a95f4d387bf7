#pragma once

#include <string>
#include <string_view>

// UTF-8 is what file names, logs and the settings files use on Linux; the program's texts are
// UTF-16. Malformed input never fails: each bad sequence becomes U+FFFD.
namespace kelvane {

std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view bytes);

}  // namespace kelvane
