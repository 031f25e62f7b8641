/*
 * Reads byte strings as UTF-8 or as one-byte-per-character text. SequenceAt checks one sequence at
 * a time, and IsUtf8 steps through the string with it. WholeCharactersWithin uses IsUtf8 to decide
 * whether to move a cut back to the start of a character. Latin1ToUtf8 maps each byte to the code
 * point of the same value.
 */
#include "state/Utf8.h"

namespace linkpanel {

namespace {

// Length of the well-formed sequence starting at bytes[i], or 0 when there is none.
std::size_t SequenceAt(std::string_view bytes, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the second byte's range excludes overlongs and surrogates
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            low = 0xA0;
        }
        if (lead == 0xED) {
            high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            low = 0x90;
        }
        if (lead == 0xF4) {
            high = 0x8F;
        }
    } else {
        return 0;
    }
    // The first test catches a sequence cut short by the string's end. The caller guarantees that
    // i is inside the string.
    if (bytes.size() - i < length || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    // Bytes after the second need only be of the form 10xxxxxx, because the range of the second
    // byte already settled the rest.
    for (std::size_t k = i + 2; k < i + length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceAt(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::size_t WholeCharactersWithin(std::string_view bytes, std::size_t maxBytes) {
    if (bytes.size() <= maxBytes) {
        return bytes.size();
    }
    if (!IsUtf8(bytes)) {
        // Not UTF-8: each byte is one character, so any cut is whole.
        return maxBytes;
    }
    std::size_t end = maxBytes;
    // bytes[end] exists because size exceeds maxBytes. For example, with maxBytes 63 and a letter
    // starting at 62, bytes[63] is a continuation, so end becomes 62.
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) {
        --end;
    }
    return end;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    // Each input byte becomes at most two output bytes.
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            // Byte 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

}  // namespace linkpanel
