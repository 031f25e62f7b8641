// Texts are bytes as the router and the desktop exchange them: UTF-8 when they are valid
// UTF-8, otherwise bytes of some older 8-bit encoding, one character each. Limits are
// field widths in bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace linkpanel {

// True when the bytes are well-formed UTF-8: no stray continuation, no truncated, overlong
// or surrogate sequence, nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);

// How many of the bytes fit within maxBytes without splitting a character: for UTF-8 the
// end of the last whole character within the limit, for other bytes the limit itself.
std::size_t WholeCharactersWithin(std::string_view bytes, std::size_t maxBytes);

// The bytes read as Latin-1, one character each, written in UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

}  // namespace linkpanel
