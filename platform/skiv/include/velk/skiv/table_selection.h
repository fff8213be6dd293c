#pragma once

#include <velk/global.h>
#include <velk/object.h>

// The selected cells of a table: one rectangle of rows top..bottom and columns left..right (inclusive), or
// none (all four -1). select() takes the corners in any order; a corner below 0 selects nothing.
class VEL_EXPORT VelSkivTableSelection : public VelObject
{
    VEL_OBJECT(VelSkivTableSelection)

public:
    explicit VelSkivTableSelection(VelObject *parent = nullptr);
    ~VelSkivTableSelection() override;

    bool hasSelection() const { return m_top >= 0; }
    int top() const { return m_top; }
    int left() const { return m_left; }
    int bottom() const { return m_bottom; }
    int right() const { return m_right; }
    void select(int row, int column, int otherRow, int otherColumn);
    void clear();

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TABLE_SELECTION_SIGNALS(X) X(SelectionChanged, selectionChanged)
    enum Signal { VEL_SKIV_TABLE_SELECTION_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    void set(int top, int left, int bottom, int right);

    int m_top = -1;
    int m_left = -1;
    int m_bottom = -1;
    int m_right = -1;
};
