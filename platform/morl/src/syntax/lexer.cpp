/*
 * Turns source text into tokens on demand: next() skips blanks and comments, then picks a scanner
 * by the first character. Past the constructor, the position moves only through advance(), which
 * keeps the byte offset, line and column in step. A failure turns the token into an Error holding
 * its message and sets m_stopped, after which next() returns end-of-input tokens. The word tests
 * at the end serve the parser, because the lexer gives keywords no kind of their own.
 */
#include "syntax/lexer.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isIdentifierStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'; }
bool isIdentifierPart(char c) { return isIdentifierStart(c) || isDigit(c); }
// The caller must have checked isHexDigit(); other characters give meaningless values.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    // Setting bit 0x20 folds upper case onto lower case: `C` (0x43) becomes `c` (0x63), which
    // gives 12.
    return (c | 0x20) - 'a' + 10;
}

// Lone surrogates keep their three-byte form, so every \u escape round-trips.
void appendUtf8(std::string &out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes 0xC3 0xA9: the top bits (3) go into the lead byte, the low six (0x29)
        // into the continuation byte.
        out += char(0xc0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += char(0xe0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    } else {
        // lexEscape() passes at most 0x10ffff, so cp >> 18 is at most 4 and does not spill into
        // the lead byte's marker bits.
        out += char(0xf0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3f));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    }
}

// A decimal literal too large or too small for a double: infinity or zero, decided by the power of ten of
// its first significant digit.
double outOfRangeValue(std::string_view text)
{
    // Power of ten of the first significant digit: `123.4` gives 2, `0.001` gives -3.
    long long magnitude = 0;
    bool seenPoint = false;
    bool seenSignificant = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!seenSignificant && c == '0') {
            if (seenPoint)
                --magnitude;
        } else if (!seenSignificant) {
            seenSignificant = true;
            if (seenPoint)
                --magnitude;
        } else if (!seenPoint) {
            ++magnitude;
        }
    }
    long long exponent = 0;
    if (i < text.size()) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        // The bound stops a long run of exponent digits from overflowing; the value stays below
        // 1000000.
        for (; i < text.size() && exponent < 100000; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    // from_chars has already found the value out of range, so the sign of the sum is enough:
    // `1e400` gives 400 and infinity, `1e-400` gives -400 and zero.
    return magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

} // namespace

std::string_view velMorlTokenSpelling(VelMorlTokenKind kind)
{
    using K = VelMorlTokenKind;
    switch (kind) {
    case K::LeftBrace: return "{";
    case K::RightBrace: return "}";
    case K::LeftParen: return "(";
    case K::RightParen: return ")";
    case K::LeftBracket: return "[";
    case K::RightBracket: return "]";
    case K::Semicolon: return ";";
    case K::Comma: return ",";
    case K::Dot: return ".";
    case K::Colon: return ":";
    case K::Question: return "?";
    case K::Arrow: return "=>";
    case K::Assign: return "=";
    // These kinds have no fixed text. spellings() relies on the empty result to leave them out of
    // its table.
    case K::EndOfInput:
    case K::Error:
    case K::Identifier:
    case K::Number:
    case K::String:
    case K::Operator: break;
    }
    return {};
}

// Only a view is kept, so the source text must outlive the lexer.
VelMorlLexer::VelMorlLexer(std::string_view source) : m_src(source)
{
    // A byte order mark is skipped without touching m_loc, so the first character is still at 1:1,
    // while its byte offset is 3.
    if (m_src.starts_with("\xEF\xBB\xBF"))
        m_pos = 3;
}

// Must not be called at the end of the source, since it reads m_src without a bounds check.
void VelMorlLexer::advance()
{
    const char c = m_src[m_pos++];
    // m_pos has already moved, so peekChar() sees the character after c. In `\r\n` the `\r` counts
    // nothing and the `\n` counts the line, so the pair is one line break; a lone `\r` counts by
    // itself.
    if (c == '\n' || (c == '\r' && peekChar() != '\n')) {
        ++m_loc.line;
        m_loc.column = 1;
    } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xc0) != 0x80) {
        ++m_loc.column; // continuation bytes belong to the code point already counted
    }
}

// Replaces whatever the token held, including string text decoded so far, and stops the lexer for
// good.
void VelMorlLexer::fail(VelMorlToken &token, VelMorlLocation loc, std::string message)
{
    token.kind = VelMorlTokenKind::Error;
    token.loc = loc;
    token.value = std::move(message);
    m_stopped = true;
}

bool VelMorlLexer::skipTrivia(VelMorlToken &token)
{
    while (!atEnd()) {
        const char c = peekChar();
        if (c == '\n' || c == '\r') {
            token.newlineBefore = true;
            advance();
        } else if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
            advance();
        } else if (c == '/' && peekChar(1) == '/') {
            // Stops before the line break, so the outer loop consumes it and sets newlineBefore.
            while (!atEnd() && peekChar() != '\n' && peekChar() != '\r')
                advance();
        } else if (c == '/' && peekChar(1) == '*') {
            const VelMorlLocation start = m_loc;
            advance();
            advance();
            // At the end peekChar() yields `\0`, which keeps this condition true and lets the
            // atEnd() test below report the comment.
            while (!(peekChar() == '*' && peekChar(1) == '/')) {
                if (atEnd()) {
                    fail(token, start, "Unterminated comment");
                    return false;
                }
                if (peekChar() == '\n' || peekChar() == '\r')
                    token.newlineBefore = true;
                advance();
            }
            advance();
            advance();
        } else {
            break;
        }
    }
    return true;
}

VelMorlToken VelMorlLexer::next()
{
    VelMorlToken token;
    if (m_stopped || !skipTrivia(token)) {
        // An unterminated comment has already set its own location, the start of the comment.
        // Otherwise the lexer had stopped earlier, and this is an end token at the place where it
        // stopped.
        if (token.kind != VelMorlTokenKind::Error)
            token.loc = m_loc;
        return token;
    }
    token.loc = m_loc;
    // Offsets are narrowed to 32 bits; velMorlParse() rejects documents too large for that.
    token.span.begin = std::uint32_t(m_pos);
    if (atEnd()) {
        token.kind = VelMorlTokenKind::EndOfInput;
    } else {
        // A `.` starts a number only when a digit follows, as in `.5`; otherwise it goes to
        // lexPunctuator().
        const char c = peekChar();
        if (isIdentifierStart(c)) {
            token.kind = VelMorlTokenKind::Identifier;
            while (!atEnd() && isIdentifierPart(peekChar()))
                advance();
        } else if (isDigit(c) || (c == '.' && isDigit(peekChar(1)))) {
            lexNumber(token);
        } else if (c == '"' || c == '\'') {
            lexString(token);
        } else {
            lexPunctuator(token);
        }
    }
    // After an error the span covers what was consumed before the failure, which is nothing for an
    // unexpected character.
    token.span.end = std::uint32_t(m_pos);
    return token;
}

void VelMorlLexer::lexNumber(VelMorlToken &token)
{
    // Kept because m_loc moves on: errors in a number point at its first character.
    const VelMorlLocation start = m_loc;
    const std::size_t begin = m_pos;
    token.kind = VelMorlTokenKind::Number;
    if (peekChar() == '0' && (peekChar(1) == 'x' || peekChar(1) == 'X')) {
        advance();
        advance();
        const std::size_t digits = m_pos;
        while (isHexDigit(peekChar()))
            advance();
        // Refuses both `0x` without digits and a literal that runs into a word, such as `0x1g`.
        if (m_pos == digits || isIdentifierPart(peekChar()))
            return fail(token, start, "Invalid number literal");
        // The hex format takes no `0x` prefix, so conversion starts after it.
        const auto [ptr, ec] =
            std::from_chars(m_src.data() + digits, m_src.data() + m_pos, token.number, std::chars_format::hex);
        // A hex literal here has no fraction or exponent, so out of range can only mean too large.
        if (ec == std::errc::result_out_of_range)
            token.number = std::numeric_limits<double>::infinity();
        return;
    }
    // A leading zero followed by digits would be a legacy octal literal elsewhere; refuse it.
    if (peekChar() == '0' && isDigit(peekChar(1)))
        return fail(token, start, "Invalid number literal");
    // Matches nothing for `.5`. Digits after the point are optional too, so `5.` is the number 5.
    while (isDigit(peekChar()))
        advance();
    if (peekChar() == '.') {
        advance();
        while (isDigit(peekChar()))
            advance();
    }
    if (peekChar() == 'e' || peekChar() == 'E') {
        advance();
        if (peekChar() == '+' || peekChar() == '-')
            advance();
        // An exponent needs at least one digit: `1e` and `1e+` fail.
        if (!isDigit(peekChar()))
            return fail(token, start, "Invalid number literal");
        while (isDigit(peekChar()))
            advance();
    }
    // `3px` is an error rather than a number followed by a name.
    if (isIdentifierPart(peekChar()))
        return fail(token, start, "Invalid number literal");
    const std::string_view text = m_src.substr(begin, m_pos - begin);
    // from_chars does not depend on the locale. It leaves token.number unchanged when out of
    // range, so the value has to be filled in below.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), token.number);
    if (ec == std::errc::result_out_of_range)
        token.number = outOfRangeValue(text);
}

// Needs a backslash at the current position and one more character after it, which lexString()
// checks. Returns false for a malformed escape and may then have consumed part of it.
bool VelMorlLexer::lexEscape(std::string &out)
{
    advance(); // the backslash
    const char c = peekChar();
    advance();
    switch (c) {
    case 'n': out += '\n'; return true;
    case 't': out += '\t'; return true;
    case 'r': out += '\r'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'v': out += '\v'; return true;
    case '\r':
        if (peekChar() == '\n')
            advance();
        return true;
    case '\n': return true; // line continuation
    case '0':
        // `\0` followed by a digit, as in `\01`, would read as an octal escape and is refused.
        if (isDigit(peekChar()))
            return false;
        out += '\0';
        return true;
    case 'x': {
        if (!isHexDigit(peekChar()) || !isHexDigit(peekChar(1)))
            return false;
        // The two digits name a code point, not a raw byte: `\xe9` appends the two UTF-8 bytes of
        // U+00E9.
        const std::uint32_t cp = hexValue(peekChar()) * 16 + hexValue(peekChar(1));
        advance();
        advance();
        appendUtf8(out, cp);
        return true;
    }
    case 'u': {
        std::uint32_t cp = 0;
        if (peekChar() == '{') {
            advance();
            if (!isHexDigit(peekChar()))
                return false;
            while (isHexDigit(peekChar())) {
                cp = cp * 16 + hexValue(peekChar());
                // Checked after each digit, so cp cannot overflow however many digits stand
                // between the braces. Leading zeros are harmless.
                if (cp > 0x10ffff)
                    return false;
                advance();
            }
            if (peekChar() != '}')
                return false;
            advance();
        } else {
            for (int i = 0; i < 4; ++i) {
                if (!isHexDigit(peekChar()))
                    return false;
                cp = cp * 16 + hexValue(peekChar());
                advance();
            }
            // A surrogate pair written as two escapes is one code point.
            if (cp >= 0xd800 && cp < 0xdc00 && peekChar() == '\\' && peekChar(1) == 'u') {
                // Only looks ahead: the digits of the second escape start two characters on. If
                // they are not a low surrogate nothing is consumed, and that escape is decoded on
                // its own next time.
                std::uint32_t low = 0;
                int i = 0;
                for (; i < 4 && isHexDigit(peekChar(2 + i)); ++i)
                    low = low * 16 + hexValue(peekChar(2 + i));
                if (i == 4 && low >= 0xdc00 && low < 0xe000) {
                    for (i = 0; i < 6; ++i)
                        advance();
                    cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
                }
            }
        }
        appendUtf8(out, cp);
        return true;
    }
    default:
        if (isDigit(c))
            return false;
        // If the character has several bytes, c is just the first; lexString() copies the rest as
        // ordinary text.
        out += c; // \' \" \\ and any other character stand for themselves
        return true;
    }
}

void VelMorlLexer::lexString(VelMorlToken &token)
{
    const VelMorlLocation start = m_loc;
    const char quote = peekChar();
    token.kind = VelMorlTokenKind::String;
    advance();
    for (;;) {
        // A bare line break ends the string with an error; a string goes on to the next line only
        // through an escaped break.
        if (atEnd() || peekChar() == '\n' || peekChar() == '\r')
            return fail(token, start, "Unterminated string literal");
        const char c = peekChar();
        if (c == quote) {
            advance();
            return;
        }
        if (c == '\\') {
            // Guarantees the character that lexEscape() consumes after the backslash.
            if (m_pos + 1 >= m_src.size())
                return fail(token, start, "Unterminated string literal");
            // A bad escape is reported at its backslash, not at the start of the string.
            const VelMorlLocation escape = m_loc;
            if (!lexEscape(token.value))
                return fail(token, escape, "Invalid escape sequence");
        } else {
            // Bytes are copied unchanged, so UTF-8 text and the other kind of quote pass through.
            token.value += c;
            advance();
        }
    }
}

namespace {

// Every punctuator and operator as written, each with the token it makes.
struct Spelling
{
    // Owns its text, since the compound forms are built below and a view of them would dangle.
    std::string text;
    VelMorlTokenKind kind;
};

const std::vector<Spelling> &spellings()
{
    // Built once, on the first call, and shared by all lexers afterwards.
    static const std::vector<Spelling> all = [] {
        std::vector<Spelling> out;
        // Relies on the kinds being numbered from 0 without gaps.
        for (std::size_t kind = 0; kind < VelMorlTokenKindCount; ++kind)
            if (const std::string_view text = velMorlTokenSpelling(VelMorlTokenKind(kind)); !text.empty())
                out.push_back({std::string(text), VelMorlTokenKind(kind)});
        for (const VelMorlOpInfo &op : velMorlOps) {
            if (op.text.empty() || std::isalpha(static_cast<unsigned char>(op.text.front())))
                continue; // words are identifiers
            out.push_back({std::string(op.text), VelMorlTokenKind::Operator});
            if (op.kind == VelMorlOpKind::Compound)
                out.push_back({std::string(op.text) + "=", VelMorlTokenKind::Operator});
        }
        return out;
    }();
    return all;
}

} // namespace

void VelMorlLexer::lexPunctuator(VelMorlToken &token)
{
    // The longest punctuator or operator that the rest starts with.
    const std::string_view rest = m_src.substr(m_pos);
    std::size_t longest = 0;
    for (const Spelling &spelling : spellings()) {
        // The strict comparison makes `=>` win over `=` whatever their order in the table. Between
        // equal texts the earlier entry stays, so punctuators go before operators.
        if (spelling.text.size() > longest && rest.starts_with(spelling.text)) {
            token.kind = spelling.kind;
            longest = spelling.text.size();
        }
    }
    if (longest) {
        for (std::size_t i = 0; i < longest; ++i)
            advance();
        return;
    }
    // next() has already ruled out the end of the source, so rest is not empty.
    const unsigned char c = static_cast<unsigned char>(rest.front());
    char message[64];
    // Other bytes are shown in hex, so that a control character or a fragment of a UTF-8 sequence
    // does not end up in the message.
    if (c >= 0x20 && c < 0x7f)
        std::snprintf(message, sizeof message, "Unexpected character `%c`", c);
    else
        std::snprintf(message, sizeof message, "Unexpected character (byte 0x%02X)", unsigned(c));
    fail(token, m_loc, message);
}

// Matches whole words, case included. Words with a meaning only in the document syntax, such as
// `property` or `signal`, are not listed and so remain usable as ids.
bool velMorlIsReservedWord(std::string_view word)
{
    static constexpr std::string_view words[] = {
        "break", "case",       "catch",  "class",   "const", "continue", "debugger", "default",  "delete", "do",
        "else",  "enum",       "export", "extends", "false", "finally",  "for",      "function", "if",     "import",
        "in",    "instanceof", "let",    "new",     "null",  "return",   "super",    "switch",   "this",   "throw",
        "true",  "try",        "typeof", "var",     "void",  "while",    "with",     "yield",
    };
    for (const std::string_view w : words) {
        if (w == word)
            return true;
    }
    return false;
}

bool velMorlStartsUpper(std::string_view word) { return !word.empty() && word.front() >= 'A' && word.front() <= 'Z'; }
