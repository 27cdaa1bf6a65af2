/*
 * Byte-level text helpers: trimming, ASCII-only case-insensitive comparison, integer parsing in
 * decimal or "$"/"0x" hexadecimal, double formatting that reads back exactly, and UTF-8
 * validation. StrToInt wraps TryStrToInt and throws where it returns false. FloatToStr formats
 * through GeneralForm with 15 digits, then uses ReadsBackAs to decide whether to try 16 and 17.
 * Nothing here keeps state between calls.
 */
#include "library/common/text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <clocale>
#include <cstdint>
#include <cstring>

#include "platform/os/exception.h"

// The bytes are cast to unsigned so that bytes 0x80 and above are kept rather than read as
// negative and trimmed.
std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
    return text.substr(begin, end - begin);
}

namespace {

// Only 'A' to 'Z' are lowered, whatever the locale; every other byte passes through unchanged.
unsigned char FoldAscii(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// The cast keeps std::isxdigit away from negative char values, for which its behaviour is
// undefined.
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool IsDecDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Returns -1, 0 or 1; when one text is a prefix of the other, the shorter sorts first, so "abc"
// against "ABCD" gives -1.
int CompareText(const std::string& a, const std::string& b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = FoldAscii(a[i]);
        unsigned char y = FoldAscii(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(const std::string& a, const std::string& b) {
    // Comparing sizes first skips the byte walk for texts of different lengths.
    return a.size() == b.size() && CompareText(a, b) == 0;
}

bool TryStrToInt(const std::string& text, int& value) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    // Only '-' sets negative; a '+' is consumed and ignored.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // No digits after the sign or prefix fails: "", "-", "$" and "0x" all return false.
    if (i == text.size()) return false;

    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (base == 10 ? !IsDecDigit(c) : !IsHexDigit(c)) return false;
        // Hex letters are folded first, so 'F' gives 'f' - 'a' + 10 = 15.
        int digit = IsDecDigit(c) ? c - '0' : (FoldAscii(c) - 'a' + 10);
        magnitude = magnitude * base + digit;
        // The limit INT_MAX + 1 = 2147483648 lets "-2147483648" through; stopping here also keeps
        // the next multiply by 16 far from long long overflow.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    long long result = negative ? -magnitude : magnitude;
    // A positive 2147483648, which passed the loop, is rejected here.
    if (result > INT_MAX || result < INT_MIN) return false;
    value = static_cast<int>(result);
    return true;
}

int StrToInt(const std::string& text) {
    int value = 0;
    if (!TryStrToInt(text, value))
        throw os::ConvertError("'" + text + "' is not a valid integer value");
    return value;
}

std::string IntToStr(long long value) { return std::to_string(value); }

namespace {

// value in the general form with `digits` significant digits, a point for
// the decimal separator and the exponent without '+' and leading zeros:
// "1E20", "1.5E-7".
std::string GeneralForm(double value, int digits) {
    char buffer[64];
    // %G writes an upper-case 'E' and drops trailing zeros.
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    std::string text = buffer;
    // snprintf follows the process locale, which the window library sets from
    // the environment; the program's number texts always use a point.
    const char* point = std::localeconv()->decimal_point;
    if (point != nullptr && std::strcmp(point, ".") != 0) {
        size_t at = text.find(point);
        if (at != std::string::npos) text.replace(at, std::strlen(point), ".");
    }
    size_t e = text.find('E');
    if (e == std::string::npos) return text;
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    bool negative = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.erase(0, 1);
    // For example, "1.5E-07" keeps its minus sign and its exponent "07" becomes "7"; an all-zero
    // exponent becomes "0".
    size_t nonZero = exponent.find_first_not_of('0');
    exponent = nonZero == std::string::npos ? "0" : exponent.substr(nonZero);
    return mantissa + "E" + (negative ? "-" : "") + exponent;
}

bool ReadsBackAs(const std::string& text, double value) {
    double read = 0;
    // from_chars ignores the locale and must consume the whole text, so a comma or leftover byte
    // counts as a mismatch.
    std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), read);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && read == value;
}

}  // namespace

std::string FloatToStr(double value) {
    // 15 digits where they read back to the same double, else as many more as
    // that takes (17 always do).
    std::string text = GeneralForm(value, 15);
    // Infinity and NaN cannot compare equal after reading back, so they keep the 15-digit text.
    if (!std::isfinite(value)) return text;
    // For 0.1 + 0.2, 15 and 16 digits both give "0.3", which is a different double, so the loop
    // ends at 17 with "0.30000000000000004".
    for (int digits = 16; digits <= 17 && !ReadsBackAs(text, value); ++digits)
        text = GeneralForm(value, digits);
    return text;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool IsUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        uint32_t code = 0;
        // The lead ranges leave out 0xC0 and 0xC1, which only begin overlong forms, and 0xF5 and
        // above, which are past U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        const uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        // E0 80 80 decodes to 0, below 0x800, and is rejected as overlong; ED A0 80 decodes to
        // 0xD800, a surrogate.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}
