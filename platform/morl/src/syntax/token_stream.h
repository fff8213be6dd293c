#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <velk/morl/located_error.h>

#include "syntax/lexer.h"

// The cursor that the document and script parsers share: lookahead over the lexer's tokens, the errors
// found so far, and the nesting depth. After the first syntax error the stream is failed and the parsers
// unwind without consuming anything further.
class VelMorlTokenStream
{
public:
    VelMorlTokenStream(std::string_view source, std::string_view url);

    // Tokens stay where they are while the stream lives, so references remain valid across peeks.
    const VelMorlToken &peek(std::size_t ahead = 0);
    const VelMorlToken &take();
    bool at(VelMorlTokenKind kind) { return peek().kind == kind; }
    bool atWord(std::string_view word);
    // An operator token spelled text, ahead tokens on.
    bool atOperator(std::string_view text, std::size_t ahead = 0);
    bool accept(VelMorlTokenKind kind);
    // Takes the token, or fails with "Expected token `X`".
    bool expect(VelMorlTokenKind kind);
    bool expectOperator(std::string_view text);
    // An item (statement, member, import) ends at ";", before "}" or the end, or at a line break.
    bool endItem();

    std::string_view text(const VelMorlToken &token) const;
    std::uint32_t previousEnd() const { return m_previousEnd; }

    bool ok() const { return !m_failed; }
    // Records the first syntax error at a token; a lexer error token reports its own message instead.
    void failAt(const VelMorlToken &token, std::string message);
    void failAt(VelMorlLocation loc, std::string message);
    void failUnexpected(const VelMorlToken &token);
    void failTooDeep(VelMorlLocation loc);
    // An error that does not stop the parse (duplicate ids).
    void report(VelMorlLocation loc, std::string message);
    std::vector<VelMorlLocatedError> takeErrors() { return std::move(m_errors); }

    // Parses `element, element, ... close` (the opening token already taken); a trailing comma is allowed.
    template <class Element>
    bool commaList(VelMorlTokenKind close, Element &&element)
    {
        while (ok() && !at(close)) {
            if (!element() || !accept(VelMorlTokenKind::Comma))
                break;
        }
        return ok() && expect(close);
    }

    // Counts one level of nesting; false (and failed) when it passes VelMorlMaxDepth.
    bool enter();
    void leave() { --m_depth; }

private:
    VelMorlLexer m_lexer;
    std::string_view m_source;
    std::string m_url;
    std::deque<VelMorlToken> m_tokens;
    std::size_t m_cursor = 0;
    std::uint32_t m_previousEnd = 0;
    std::uint32_t m_depth = 0;
    bool m_failed = false;
    std::vector<VelMorlLocatedError> m_errors;
};

// Holds one level of nesting for a scope; check ok() (or the stream) after constructing it.
class VelMorlDepthGuard
{
public:
    explicit VelMorlDepthGuard(VelMorlTokenStream &stream) : m_stream(stream), m_ok(stream.enter()) {}
    ~VelMorlDepthGuard() { m_stream.leave(); }
    VelMorlDepthGuard(const VelMorlDepthGuard &) = delete;
    VelMorlDepthGuard &operator=(const VelMorlDepthGuard &) = delete;
    bool ok() const { return m_ok; }

private:
    VelMorlTokenStream &m_stream;
    bool m_ok;
};
