#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include <velk/global.h>

// The editing state that the text input items share: a UTF-8 text, the cursor and the selection, and the edits
// that keys and input methods make. Positions count code points; each position is kept with its byte offset,
// so that typing at the cursor costs the size of what it inserts, not of the text.
class VEL_EXPORT VelSkivTextEditor
{
public:
    // A replacement of the bytes [from, to) of the text by `insert`; what every edit comes down to, so that an
    // item can look at the text it would give before taking it.
    struct Edit
    {
        std::size_t from;
        std::size_t to;
        std::string_view insert;
    };
    enum class Move { Left, Right, Home, End, LineStart, LineEnd };

    const std::string &text() const { return m_text; }
    int length() const { return m_length; }
    int cursorPosition() const { return m_cursor.index; }
    int selectionStart() const { return std::min(m_cursor, m_anchor).index; }
    int selectionEnd() const { return std::max(m_cursor, m_anchor).index; }
    bool hasSelection() const { return m_cursor.byte != m_anchor.byte; }
    std::string_view selectedText() const;
    // The byte offset of the cursor.
    std::size_t cursorByte() const { return m_cursor.byte; }

    // The whole text replaced; the cursor goes to its end.
    void setText(const std::string &text);
    // The cursor at a position (clamped to the text), with no selection.
    void setCursorPosition(int position);
    // Selects from start to end (clamped); the cursor goes to end.
    void select(int start, int end);
    void selectAll() { select(0, m_length); }
    // Moves the cursor; a selection collapses to the side the move goes to.
    void move(Move move);

    // The edit that typing text makes: the selection, or nothing at the cursor, replaced by it.
    Edit insertion(std::string_view text) const;
    // The edit that Backspace (forward false) or Delete makes: the selection, else the code point before
    // (after) the cursor; empty (from == to, nothing inserted) at the start (end).
    Edit erasure(bool forward) const;
    static bool isEmpty(const Edit &edit) { return edit.from == edit.to && edit.insert.empty(); }
    // The text that an edit would give.
    std::string applied(const Edit &edit) const;
    // Makes the edit; the cursor follows what it inserted, with no selection.
    void apply(const Edit &edit);

private:
    struct Position
    {
        std::size_t byte = 0;
        int index = 0;
        friend bool operator<(const Position &a, const Position &b) { return a.byte < b.byte; }
    };
    // The position of a code point index, found by walking from the nearest known position.
    Position positionOf(int index) const;
    Position clamped(int index) const { return positionOf(index < 0 ? 0 : index > m_length ? m_length : index); }

    std::string m_text;
    int m_length = 0;
    Position m_cursor;
    Position m_anchor; // the other end of the selection; the cursor's position when none
};
