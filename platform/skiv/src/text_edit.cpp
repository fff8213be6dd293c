/*
 * Keeps a multi-line text laid out as two parallel lists, the byte offset and the advance of each
 * line, and takes the content size from them. A whole new text is measured by layoutText(), while
 * layoutEdit() measures only the lines an edit touched and shifts the offsets after them. Both
 * finish in updateContentSize(), as does a change of preedit text, and none of them acts before
 * the component is complete.
 */
#include <velk/skiv/text_edit.h>

#include <algorithm>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivTextEdit::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTextEdit>("VelSkivTextEdit", &VelSkivEditableText::staticMetaObject)
        .signals({VEL_SKIV_TEXT_EDIT_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("lineCount", &VelSkivTextEdit::lineCount, "lineCountChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTextEdit, VelSkivEditableText)

VelSkivTextEdit::VelSkivTextEdit(VelSkivItem *parent) : VelSkivEditableText(parent) { layoutText(); }

VelSkivTextEdit::~VelSkivTextEdit() = default;

// Splits bytes `from` to `to` of text() at the line feeds and puts the lines in front of entry
// `at` of both lists. Even an empty range gives one line, so "ab\n" has starts 0 and 3.
void VelSkivTextEdit::measureLines(std::size_t at, std::size_t from, std::size_t to)
{
    const std::string_view all = text();
    std::vector<std::size_t> starts;
    std::vector<double> advances;
    const VelSkivTextMetrics &m = metrics();
    for (std::size_t start = from;;) {
        const std::size_t feed = all.find('\n', start);
        const std::size_t end = feed == std::string_view::npos || feed >= to ? to : feed;
        starts.push_back(start);
        advances.push_back(m.advance(all.substr(start, end - start)));
        if (end >= to)
            break;
        start = end + 1;
    }
    m_lineStarts.insert(m_lineStarts.begin() + std::ptrdiff_t(at), starts.begin(), starts.end());
    m_lineAdvances.insert(m_lineAdvances.begin() + std::ptrdiff_t(at), advances.begin(), advances.end());
}

void VelSkivTextEdit::layoutText()
{
    if (!isComponentComplete())
        return;
    // Read before the lists are cleared, because updateContentSize() compares it with the new
    // count.
    const int before = lineCount();
    m_lineStarts.clear();
    m_lineAdvances.clear();
    measureLines(0, 0, text().size());
    m_lineStarts.shrink_to_fit();
    m_lineAdvances.shrink_to_fit();
    updateContentSize(before);
}

void VelSkivTextEdit::layoutEdit(std::size_t from, std::string_view removed, std::string_view inserted)
{
    if (!isComponentComplete())
        return;
    const int before = lineCount();
    // The lines that held the removed bytes give way to those that now hold the inserted ones.
    const auto lineOf = [this](std::size_t byte) {
        return std::size_t(std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), byte) - m_lineStarts.begin()) - 1;
    };
    const std::size_t first = lineOf(from);
    const std::size_t last = lineOf(from + removed.size());
    const std::size_t start = m_lineStarts[first];
    m_lineStarts.erase(m_lineStarts.begin() + std::ptrdiff_t(first), m_lineStarts.begin() + std::ptrdiff_t(last) + 1);
    m_lineAdvances.erase(m_lineAdvances.begin() + std::ptrdiff_t(first),
                         m_lineAdvances.begin() + std::ptrdiff_t(last) + 1);
    const std::ptrdiff_t shift = std::ptrdiff_t(inserted.size()) - std::ptrdiff_t(removed.size());
    for (std::size_t i = first; i < m_lineStarts.size(); ++i)
        m_lineStarts[i] = std::size_t(std::ptrdiff_t(m_lineStarts[i]) + shift);
    // One byte before the next line's start is the feed that closes the last touched line.
    const std::size_t end = first < m_lineStarts.size() ? m_lineStarts[first] - 1 : text().size();
    measureLines(first, start, end);
    updateContentSize(before);
}

void VelSkivTextEdit::layoutPreedit()
{
    if (isComponentComplete())
        updateContentSize(lineCount());
}

void VelSkivTextEdit::updateContentSize(int linesBefore)
{
    const VelSkivTextMetrics &m = metrics();
    double width = *std::max_element(m_lineAdvances.begin(), m_lineAdvances.end());
    // The preedit text is added to the advance of the cursor's line, which can make that line the
    // widest.
    if (!preeditText().empty()) {
        const auto line = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), editor().cursorByte()) - 1;
        width = std::max(width, m_lineAdvances[std::size_t(line - m_lineStarts.begin())] + m.advance(preeditText()));
    }
    setContentSize(width, double(lineCount()) * m.lineHeight());
    if (lineCount() != linesBefore)
        velEmit(this, LineCountChanged);
}
