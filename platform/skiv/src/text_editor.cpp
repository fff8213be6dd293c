/*
 * Holds a UTF-8 text with a cursor and an anchor, each a byte offset paired with a code point
 * index, so that neither has to be counted from the start of the text. What lies between them is
 * the selection. An edit is first described by insertion() or erasure(), can be tried out with
 * applied(), and changes the text only in apply(). Offset and index have to move together at every
 * step, or the two would name different places.
 */
#include <velk/skiv/text_editor.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte counts as the start of a code
// point.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int codePointCount(std::string_view text)
{
    return int(std::count_if(text.begin(), text.end(), [](char c) { return !isContinuation(c); }));
}

// In "aé", bytes 61 C3 A9, offset 3 passes the continuation byte at 2 and stops at 1. Offset 0
// stays where it is.
std::size_t previousStart(std::string_view text, std::size_t byte)
{
    while (byte > 0 && isContinuation(text[--byte])) {
    }
    return byte;
}

// The counterpart of previousStart(): in "aé" offset 1 goes to 3, and the end of the text stays
// the end.
std::size_t nextStart(std::string_view text, std::size_t byte)
{
    while (byte < text.size() && isContinuation(text[++byte])) {
    }
    return std::min(byte, text.size());
}

} // namespace

std::string_view VelSkivTextEditor::selectedText() const
{
    const std::size_t from = std::min(m_cursor, m_anchor).byte;
    return std::string_view(m_text).substr(from, std::max(m_cursor, m_anchor).byte - from);
}

// Positions in the old text mean nothing in the new one, so both go to its end and the selection
// is dropped.
void VelSkivTextEditor::setText(const std::string &text)
{
    m_text = text;
    m_length = codePointCount(m_text);
    m_cursor = m_anchor = Position{m_text.size(), m_length};
}

// Expects an index from 0 to m_length. Beyond those limits the byte would stop at an end of the
// text while the index ran on, and the pair would no longer match.
VelSkivTextEditor::Position VelSkivTextEditor::positionOf(int index) const
{
    // Start from whichever of the text's ends, the cursor and the anchor lies nearest.
    const std::array<Position, 4> known = {Position{}, Position{m_text.size(), m_length}, m_cursor, m_anchor};
    Position at = *std::min_element(known.begin(), known.end(), [index](const Position &a, const Position &b) {
        return std::abs(a.index - index) < std::abs(b.index - index);
    });
    for (; at.index < index; ++at.index)
        at.byte = nextStart(m_text, at.byte);
    for (; at.index > index; --at.index)
        at.byte = previousStart(m_text, at.byte);
    return at;
}

void VelSkivTextEditor::setCursorPosition(int position) { m_cursor = m_anchor = clamped(position); }

// The cursor lands on `end` even if that comes before `start`, which is why other methods take the
// minimum and maximum of the two positions.
void VelSkivTextEditor::select(int start, int end)
{
    const Position anchor = clamped(start);
    m_cursor = clamped(end);
    m_anchor = anchor;
}

void VelSkivTextEditor::move(Move move)
{
    const std::string_view text = m_text;
    Position to = m_cursor;
    switch (move) {
    // With a selection, Left and Right only collapse it to its near edge, without stepping a code
    // point further.
    case Move::Left:
        if (hasSelection())
            to = std::min(m_cursor, m_anchor);
        else if (to.index > 0)
            to = {previousStart(text, to.byte), to.index - 1};
        break;
    case Move::Right:
        if (hasSelection())
            to = std::max(m_cursor, m_anchor);
        else if (to.index < m_length)
            to = {nextStart(text, to.byte), to.index + 1};
        break;
    case Move::Home: to = {}; break;
    case Move::End: to = {m_text.size(), m_length}; break;
    case Move::LineStart: {
        // The search begins one byte before the cursor, as a feed at the cursor ends the current
        // line instead of starting it. At byte 0 the subtraction would wrap round and search the
        // whole text.
        const std::size_t feed = m_cursor.byte == 0 ? std::string_view::npos : text.rfind('\n', m_cursor.byte - 1);
        const std::size_t start = feed == std::string_view::npos ? 0 : feed + 1;
        to = {start, m_cursor.index - codePointCount(text.substr(start, m_cursor.byte - start))};
        break;
    }
    case Move::LineEnd: {
        const std::size_t feed = text.find('\n', m_cursor.byte);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed;
        to = {end, m_cursor.index + codePointCount(text.substr(m_cursor.byte, end - m_cursor.byte))};
        break;
    }
    }
    m_cursor = m_anchor = to;
}

VelSkivTextEditor::Edit VelSkivTextEditor::insertion(std::string_view text) const
{
    return {std::min(m_cursor, m_anchor).byte, std::max(m_cursor, m_anchor).byte, text};
}

// A selection is erased whichever the direction. Without one, erasing at an end of the text gives
// an empty range, not an error.
VelSkivTextEditor::Edit VelSkivTextEditor::erasure(bool forward) const
{
    if (hasSelection())
        return insertion({});
    const std::size_t at = m_cursor.byte;
    return forward ? Edit{at, nextStart(m_text, at), {}} : Edit{previousStart(m_text, at), at, {}};
}

std::string VelSkivTextEditor::applied(const Edit &edit) const
{
    std::string result;
    result.reserve(m_text.size() - (edit.to - edit.from) + edit.insert.size());
    result.append(m_text, 0, edit.from).append(edit.insert).append(m_text, edit.to);
    return result;
}

// Everything that depends on the old text is counted before the replacement. Erasing backward in
// "aéb" from byte 3, index 2, covers bytes 1 to 3: one code point goes, the length falls from 3 to
// 2, and the cursor lands on byte 1, index 1.
void VelSkivTextEditor::apply(const Edit &edit)
{
    const std::string_view text = m_text;
    const int removed = codePointCount(text.substr(edit.from, edit.to - edit.from));
    // The index of the edit's start, counted from the nearer of the cursor's and the anchor's positions, one of
    // which is that start or close to it in every edit the editor makes.
    Position start = std::min(m_cursor, m_anchor);
    if (start.byte > edit.from)
        start.index -= codePointCount(text.substr(edit.from, start.byte - edit.from));
    else
        start.index += codePointCount(text.substr(start.byte, edit.from - start.byte));
    start.byte = edit.from;
    const int inserted = codePointCount(edit.insert);
    m_text.replace(edit.from, edit.to - edit.from, edit.insert);
    m_length += inserted - removed;
    m_cursor = m_anchor = Position{edit.from + edit.insert.size(), start.index + inserted};
}
