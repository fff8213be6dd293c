#pragma once

#include <cstddef>
#include <vector>

#include <velk/skiv/editable_text.h>

// Editable text of many lines, broken at each line feed; Return and Enter type a line feed, and Home and End go
// to the ends of the cursor's line. The content is as wide as its widest line and as high as its lines, the
// composition text counting on the cursor's line; the implicit size is the content's. An edit lays out again
// only the lines it touched.
class VEL_EXPORT VelSkivTextEdit : public VelSkivEditableText
{
    VEL_OBJECT(VelSkivTextEdit)

public:
    explicit VelSkivTextEdit(VelSkivItem *parent = nullptr);
    ~VelSkivTextEdit() override;

    int lineCount() const { return int(m_lineStarts.size()); }

protected:
#define VEL_SKIV_TEXT_EDIT_SIGNALS(X) X(LineCountChanged, lineCountChanged)
    enum Signal { VEL_SKIV_TEXT_EDIT_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void layoutText() override;
    void layoutEdit(std::size_t from, std::string_view removed, std::string_view inserted) override;
    void layoutPreedit() override;
    bool isMultiLine() const override { return true; }

private:
    // Measures the lines that start in the text's bytes [from, to), to being a line's end, into the tables
    // at line `at`.
    void measureLines(std::size_t at, std::size_t from, std::size_t to);
    void updateContentSize(int linesBefore);

    std::vector<std::size_t> m_lineStarts{0}; // the byte offset of each line's start
    std::vector<double> m_lineAdvances{0.0};
};
