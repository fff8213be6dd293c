#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <velk/morl/ast.h>

enum class VelMorlTokenKind : std::uint8_t {
    EndOfInput,
    Error,      // value: the message; the lexer stops after it
    Identifier, // every word, keywords included: which words are keywords depends on where they stand
    Number,
    String,
    LeftBrace,
    RightBrace,
    LeftParen,
    RightParen,
    LeftBracket,
    RightBracket,
    Semicolon,
    Comma,
    Dot,
    Colon,
    Question,
    Arrow,
    Assign,
    // An operator of <velk/morl/operators.h> that is no word, or a compound assignment (its text and `=`):
    // which one is in the token's text.
    Operator,
};
inline constexpr std::size_t VelMorlTokenKindCount = std::size_t(VelMorlTokenKind::Operator) + 1;

struct VelMorlToken
{
    VelMorlTokenKind kind = VelMorlTokenKind::EndOfInput;
    bool newlineBefore = false; // a line break (or a comment holding one) separates it from the previous token
    VelMorlLocation loc;
    VelMorlSpan span;
    double number = 0;
    std::string value; // String: decoded text; Error: message
};

// Words that script reserves: not usable as names of variables, though fine after "." and as object keys.
bool velMorlIsReservedWord(std::string_view word);
// Type names and qualifiers start with an upper-case letter; property names and ids do not.
bool velMorlStartsUpper(std::string_view word);

// The punctuator as written ("}", "=>"); empty for the other kinds.
std::string_view velMorlTokenSpelling(VelMorlTokenKind kind);

// Splits a document into tokens on demand. Script and document share one token set; regular expression
// literals do not exist, so "/" is always division.
class VelMorlLexer
{
public:
    explicit VelMorlLexer(std::string_view source);

    // The next token; after the end or an error, the end again.
    VelMorlToken next();

private:
    bool atEnd() const { return m_pos >= m_src.size(); }
    char peekChar(std::size_t ahead = 0) const { return m_pos + ahead < m_src.size() ? m_src[m_pos + ahead] : '\0'; }
    void advance();
    bool skipTrivia(VelMorlToken &token);
    void lexNumber(VelMorlToken &token);
    void lexString(VelMorlToken &token);
    bool lexEscape(std::string &out);
    void lexPunctuator(VelMorlToken &token);
    void fail(VelMorlToken &token, VelMorlLocation loc, std::string message);

    std::string_view m_src;
    std::size_t m_pos = 0;
    VelMorlLocation m_loc{1, 1};
    bool m_stopped = false;
};
