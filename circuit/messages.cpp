/*
 * Builds the user-facing texts, passing raw file text through DecodeForDisplay. Text that is valid
 * UTF-8 is kept as it is; any other text is converted from code page 932 with iconv, and a byte
 * that fits neither becomes U+FFFD. Utf8SequenceLength checks one sequence from the ranges its
 * lead byte allows, and IsValidUtf8 walks the text with it.
 */
#include "circuit/messages.h"

#include <iconv.h>

#include <cerrno>

namespace vesk::messages {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence at s[i], or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads 0xC0 and 0xC1 fall to the else branch, since they could only start overlong two-byte
    // forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 the second byte must be A0 or above, which rules out overlong three-byte forms.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs a second byte of 90 or above (no overlong forms); F4 allows at most 8F, keeping
        // code points at or below U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid instead of reading past it.
    if (i + length > s.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = Utf8SequenceLength(s, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string DecodeCp932(std::string_view text) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // No converter: keep the ASCII bytes and mark every other one.
        std::string out;
        for (char c : text) {
            if (static_cast<unsigned char>(c) < 0x80) {
                out += c;
            } else {
                out += kReplacement;
            }
        }
        return out;
    }
    std::string out;
    char* in = const_cast<char*>(text.data());
    std::size_t in_left = text.size();
    char chunk[256];
    while (in_left > 0) {
        char* dst = chunk;
        std::size_t dst_left = sizeof chunk;
        // iconv advances in, in_left and dst; what it wrote is appended even when it stops with an
        // error, so no converted text is lost.
        const std::size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
        out.append(chunk, static_cast<std::size_t>(dst - chunk));
        // E2BIG only means the 256-byte chunk is full; the loop drains it and calls again. Any
        // other error skips one input byte.
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // An invalid or cut-off byte: show it as U+FFFD and go on after it.
            out += kReplacement;
            ++in;
            --in_left;
            // Resets the converter's shift state so the bytes after the skipped one convert from a
            // clean start.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string DecodeForDisplay(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    return DecodeCp932(text);
}

std::string MalformedLine(std::string_view line) { return "error : " + DecodeForDisplay(line); }

std::string TypeError(int index, int code) {
    return "type error i=" + std::to_string(index) + " type=" + std::to_string(code);
}

}  // namespace vesk::messages
