// Number <-> text conversions of the script language.

#include <velk/morl/script_ops.h>

#include <charconv>
#include <cstring>
#include <limits>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Length of the white space or line terminator that starts (atEnd: ends) text, or 0. UTF-8 forms of TAB, VT,
// FF, SP, LF, CR, NBSP, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000 and U+FEFF.
std::size_t whiteSpaceLength(std::string_view text, bool atEnd)
{
    // front() and back() need a character, and this 0 also ends the loops of trimmed() once the
    // text is used up.
    if (text.empty())
        return 0;
    unsigned char c = static_cast<unsigned char>(atEnd ? text.back() : text.front());
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return 1;
    auto is = [&](std::string_view seq) { return atEnd ? text.ends_with(seq) : text.starts_with(seq); };
    if (is("\xC2\xA0"))
        return 2;
    if (text.size() < 3)
        return 0;
    std::string_view three = atEnd ? text.substr(text.size() - 3) : text.substr(0, 3);
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(three[i]); };
    // After E2 80, a last byte of 80 to 8A means U+2000 to U+200A, A8 and A9 mean U+2028 and
    // U+2029, and AF means U+202F. The lower bound keeps out bytes that cannot continue a
    // character.
    if (b(0) == 0xE2 && b(1) == 0x80 && (b(2) <= 0x8A || b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF) && b(2) >= 0x80)
        return 3;
    if (three == "\xE1\x9A\x80" || three == "\xE2\x81\x9F" || three == "\xE3\x80\x80" || three == "\xEF\xBB\xBF")
        return 3;
    return 0;
}

std::string_view trimmed(std::string_view text)
{
    while (std::size_t n = whiteSpaceLength(text, false))
        text.remove_prefix(n);
    while (std::size_t n = whiteSpaceLength(text, true))
        text.remove_suffix(n);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The fallback 99 is above every base in use, so the caller's single range check refuses foreign
// characters and too large digits alike; g yields 16 and is refused even in hex.
int digitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

// An unsigned integer in base 2, 8 or 16, rounded to nearest like every literal: the digits are regrouped
// into hex so that the library's correctly rounded hex parser does the rounding.
double radixIntegerToNumber(std::string_view digits, int bitsPerDigit)
{
    if (digits.empty())
        return nan;
    std::string bits;
    for (char c : digits) {
        int d = digitValue(c);
        if (d >= (1 << bitsPerDigit))
            return nan;
        for (int bit = bitsPerDigit - 1; bit >= 0; --bit)
            bits.push_back(char('0' + ((d >> bit) & 1)));
    }
    // Zeros in front fill up the first group of four without changing the value: octal 17 gives
    // the bits 001111, two zeros make that 00001111, and packed becomes 0f, which is 15.
    std::string hex(bits.size() % 4 ? 4 - bits.size() % 4 : 0, '0');
    hex += bits;
    std::string packed;
    for (std::size_t i = 0; i < hex.size(); i += 4) {
        int d = (hex[i] - '0') * 8 + (hex[i + 1] - '0') * 4 + (hex[i + 2] - '0') * 2 + (hex[i + 3] - '0');
        packed.push_back("0123456789abcdef"[d]);
    }
    double value = 0;
    auto [end, ec] = std::from_chars(packed.data(), packed.data() + packed.size(), value, std::chars_format::hex);
    // An integer cannot be too small for a double, so out of range can only mean too large here.
    if (ec == std::errc::result_out_of_range)
        return infinity;
    return value;
}

// An unsigned decimal literal: digits with an optional fraction and exponent, at least one digit before the
// exponent.
double decimalToNumber(std::string_view text)
{
    std::size_t i = 0;
    std::size_t intDigits = 0, leadingZeros = 0, fracDigits = 0, fracLeadingZeros = 0;
    bool nonZeroSeen = false;
    // The scan checks the whole form before std::from_chars sees the text, because that function
    // also accepts words such as inf and stops without an error at trailing characters. The digit
    // counts serve the out-of-range case below.
    for (; i < text.size() && isDigit(text[i]); ++i, ++intDigits) {
        if (!nonZeroSeen && text[i] == '0')
            ++leadingZeros;
        else
            nonZeroSeen = true;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++fracDigits) {
            if (!nonZeroSeen && text[i] == '0')
                ++fracLeadingZeros;
            else
                nonZeroSeen = true;
        }
    }
    if (intDigits + fracDigits == 0)
        return nan;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        if (i == text.size() || !isDigit(text[i]))
            return nan;
        // The cap keeps a long exponent from overflowing while the loop still consumes all its
        // digits; a value near it is far outside the range of a double for ordinary digit counts.
        for (; i < text.size() && isDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000000LL);
        if (negative)
            exponent = -exponent;
    }
    if (i != text.size())
        return nan;
    // Zero has no significant digit to measure a magnitude by, so it is settled here whatever the
    // exponent: 0e999 is 0.
    if (!nonZeroSeen)
        return 0;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: the position of the first significant digit tells which.
        long long magnitude =
            intDigits > leadingZeros ? (long long)(intDigits - leadingZeros) : -(long long)fracLeadingZeros;
        // For 1e400 the magnitude is 1, and 1 + 400 is positive, so the result is infinity; for
        // 0.001e-400 it is -2, and -402 gives 0.
        return magnitude + exponent > 0 ? infinity : 0.0;
    }
    return value;
}

} // namespace

double velMorlStringToNumber(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return 0;
    // The prefixes are looked for before a sign is taken off, so -0x10 goes on to decimalToNumber,
    // which stops at the x and gives NaN. A bare 0x fails the size test and ends the same way.
    if (text.size() > 2 && text[0] == '0') {
        switch (text[1]) {
        case 'x':
        case 'X': return radixIntegerToNumber(text.substr(2), 4);
        case 'o':
        case 'O': return radixIntegerToNumber(text.substr(2), 3);
        case 'b':
        case 'B': return radixIntegerToNumber(text.substr(2), 1);
        default: break;
        }
    }
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    double value = text == "Infinity" ? infinity : decimalToNumber(text);
    return negative ? -value : value;
}

void velMorlAppendNumber(std::string &out, double d)
{
    if (d != d) {
        out += "NaN";
        return;
    }
    // Negative zero compares equal to 0 too, so it is written without its sign.
    if (d == 0) {
        out += '0';
        return;
    }
    if (d < 0) {
        out += '-';
        d = -d;
    }
    if (d == infinity) {
        out += "Infinity";
        return;
    }
    // Shortest digits that read back as d, in the form D.DDDDe±XX.
    char buf[32];
    auto result = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string_view sci(buf, std::size_t(result.ptr - buf));
    std::size_t e = sci.find('e');
    // The shortest digits that identify a double number at most 17, so they fit.
    char digits[20];
    int k = 0;
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] != '.')
            digits[k++] = sci[i];
    int exponent = 0;
    // std::from_chars takes a minus sign but no plus, so a plus is skipped: e+21 is read from the
    // 2, e-07 from the minus.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    int n = exponent + 1; // the value is 0.DIGITS × 10^n

    // 1e20 has k = 1 and n = 21, so twenty zeros follow the 1; 1e21 has n = 22 and falls through
    // to the exponent form.
    if (k <= n && n <= 21) {
        out.append(digits, std::size_t(k));
        out.append(std::size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        // 12.5 has the digits 125 and n = 2, which puts the point after 12.
        out.append(digits, std::size_t(n));
        out += '.';
        out.append(digits + n, std::size_t(k - n));
    } else if (-6 < n && n <= 0) {
        // 0.000001 has n = -5, so five zeros precede the 1; 1e-7 has n = -6 and takes the exponent
        // form.
        out += "0.";
        out.append(std::size_t(-n), '0');
        out.append(digits, std::size_t(k));
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits + 1, std::size_t(k - 1));
        }
        out += 'e';
        out += n - 1 < 0 ? '-' : '+';
        out += std::to_string(n - 1 < 0 ? 1 - n : n - 1);
    }
}

std::string velMorlNumberToString(double d)
{
    std::string s;
    velMorlAppendNumber(s, d);
    return s;
}
