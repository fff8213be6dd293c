/*
 * Keeps a single rectangular selection of table cells, with all four edges inclusive and -1 in
 * each when nothing is selected. select() and clear() both end in set(), which announces any
 * change of the edges with one shared signal.
 */
#include <velk/skiv/table_selection.h>

#include <algorithm>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivTableSelection::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTableSelection>("VelSkivTableSelection", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_TABLE_SELECTION_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("hasSelection", &VelSkivTableSelection::hasSelection, "selectionChanged")
        .readOnlyProperty("top", &VelSkivTableSelection::top, "selectionChanged")
        .readOnlyProperty("left", &VelSkivTableSelection::left, "selectionChanged")
        .readOnlyProperty("bottom", &VelSkivTableSelection::bottom, "selectionChanged")
        .readOnlyProperty("right", &VelSkivTableSelection::right, "selectionChanged")
        .method("select", &VelSkivTableSelection::select, {"row", "column", "otherRow", "otherColumn"})
        .method("clear", &VelSkivTableSelection::clear)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTableSelection, VelObject)

VelSkivTableSelection::VelSkivTableSelection(VelObject *parent) : VelObject(parent) {}

VelSkivTableSelection::~VelSkivTableSelection() = default;

void VelSkivTableSelection::select(int row, int column, int otherRow, int otherColumn)
{
    // One negative index is enough to clear the selection. Otherwise the two corners may come in
    // any order: (3, 1) and (0, 2) give top 0, left 1, bottom 3 and right 2.
    if (std::min({row, column, otherRow, otherColumn}) < 0)
        clear();
    else
        set(std::min(row, otherRow), std::min(column, otherColumn), std::max(row, otherRow),
            std::max(column, otherColumn));
}

void VelSkivTableSelection::clear() { set(-1, -1, -1, -1); }

void VelSkivTableSelection::set(int top, int left, int bottom, int right)
{
    // Selecting the same cells again, or clearing an empty selection, stays silent.
    if (top == m_top && left == m_left && bottom == m_bottom && right == m_right)
        return;
    m_top = top;
    m_left = left;
    m_bottom = bottom;
    m_right = right;
    // Sent after all four edges are stored, so a handler never reads a mix of old and new.
    velEmit(this, SelectionChanged);
}
