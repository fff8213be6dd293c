/*
 * Feeds lexer tokens to a parser through one cursor into a growing buffer. Tokens are lexed on
 * demand by peek(), and every other step forward goes through take(), on which accept(), expect()
 * and endItem() build. Syntax errors meet in failAt(), which records the first and marks the
 * stream failed, while report() adds an error and lets the parse go on. Token text is cut from the
 * source view, so the source must outlive the stream.
 */
#include "syntax/token_stream.h"

VelMorlTokenStream::VelMorlTokenStream(std::string_view source, std::string_view url)
    : m_lexer(source), m_source(source), m_url(url)
{}

const VelMorlToken &VelMorlTokenStream::peek(std::size_t ahead)
{
    // With m_cursor at 3 and ahead at 2, lexing goes on until six tokens are buffered, so that
    // index 5 exists.
    while (m_cursor + ahead >= m_tokens.size()) {
        // Nothing follows the end or a lexer error: further lookahead sees that token again.
        if (!m_tokens.empty() &&
            (m_tokens.back().kind == VelMorlTokenKind::EndOfInput || m_tokens.back().kind == VelMorlTokenKind::Error))
            return m_tokens.back();
        m_tokens.push_back(m_lexer.next());
    }
    return m_tokens[m_cursor + ahead];
}

const VelMorlToken &VelMorlTokenStream::take()
{
    const VelMorlToken &token = peek();
    // The cursor stays on an end or error token, so further calls return it again and
    // previousEnd() keeps the end of the last token really taken.
    if (token.kind != VelMorlTokenKind::EndOfInput && token.kind != VelMorlTokenKind::Error) {
        ++m_cursor;
        m_previousEnd = token.span.end;
    }
    return token;
}

bool VelMorlTokenStream::atWord(std::string_view word)
{
    const VelMorlToken &token = peek();
    return token.kind == VelMorlTokenKind::Identifier && text(token) == word;
}

bool VelMorlTokenStream::atOperator(std::string_view operatorText, std::size_t ahead)
{
    const VelMorlToken &token = peek(ahead);
    return token.kind == VelMorlTokenKind::Operator && text(token) == operatorText;
}

bool VelMorlTokenStream::accept(VelMorlTokenKind kind)
{
    if (!at(kind))
        return false;
    take();
    return true;
}

bool VelMorlTokenStream::expect(VelMorlTokenKind kind)
{
    if (accept(kind))
        return true;
    failAt(peek(), "Expected token `" + std::string(velMorlTokenSpelling(kind)) + "`");
    return false;
}

bool VelMorlTokenStream::expectOperator(std::string_view operatorText)
{
    if (atOperator(operatorText)) {
        take();
        return true;
    }
    failAt(peek(), "Expected token `" + std::string(operatorText) + "`");
    return false;
}

bool VelMorlTokenStream::endItem()
{
    if (accept(VelMorlTokenKind::Semicolon))
        return true;
    const VelMorlToken &token = peek();
    // None of these tokens is consumed: a closing brace is left for whoever parses the enclosing
    // block, and a token after a line break begins the next item.
    if (token.kind == VelMorlTokenKind::RightBrace || token.kind == VelMorlTokenKind::EndOfInput || token.newlineBefore)
        return true;
    failAt(token, "Expected token `;`");
    return false;
}

std::string_view VelMorlTokenStream::text(const VelMorlToken &token) const
{
    return m_source.substr(token.span.begin, token.span.end - token.span.begin);
}

void VelMorlTokenStream::failAt(const VelMorlToken &token, std::string message)
{
    failAt(token.loc, token.kind == VelMorlTokenKind::Error ? token.value : std::move(message));
}

void VelMorlTokenStream::failAt(VelMorlLocation loc, std::string message)
{
    // Later failures are dropped, so takeErrors() yields at most one syntax error beside those
    // added directly through report().
    if (m_failed)
        return;
    m_failed = true;
    report(loc, std::move(message));
}

void VelMorlTokenStream::failUnexpected(const VelMorlToken &token)
{
    if (token.kind == VelMorlTokenKind::EndOfInput)
        return failAt(token, "Unexpected end of input");
    // A spelling of 50 bytes is cut to its first 40 and gets "..."; one of exactly 40 is shown
    // whole.
    constexpr std::size_t shown = 40;
    std::string_view spelling = text(token);
    std::string message = "Unexpected token `" + std::string(spelling.substr(0, shown));
    if (spelling.size() > shown)
        message += "...";
    failAt(token, message + "`");
}

void VelMorlTokenStream::report(VelMorlLocation loc, std::string message)
{
    m_errors.push_back({m_url, int(loc.line), int(loc.column), std::move(message)});
}

bool VelMorlTokenStream::enter()
{
    // The level is counted even when the limit is passed, so a failed enter() needs its leave()
    // too, as VelMorlDepthGuard does in its destructor.
    if (++m_depth <= VelMorlMaxDepth)
        return true;
    failTooDeep(peek().loc);
    return false;
}

void VelMorlTokenStream::failTooDeep(VelMorlLocation loc)
{
    failAt(loc, "Nesting too deep (more than " + std::to_string(VelMorlMaxDepth) + " levels)");
}
