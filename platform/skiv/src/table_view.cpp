/*
 * Shows a table while keeping items only for the cells in view. layout() drives the work:
 * fillBlock() finds the rows and columns in view and fills them from the previous block, the pool
 * or the delegate, placeCells() positions the items, and measure() records their implicit sizes,
 * which may call for another pass. Sizes come from the sync view, from these measures or from the
 * fixed cell size. Most changes put the work off with relayoutLater(), and m_layingOut keeps one
 * layout from starting inside another.
 */
#include <velk/skiv/table_view.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/component.h>
#include <velk/morl/warning.h>
#include <velk/skiv/table_model.h>
#include <velk/skiv/table_roles.h>
#include <velk/skiv/table_selection.h>

const VelMetaObject VelSkivTableView::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTableView>("VelSkivTableView", &VelSkivFlickable::staticMetaObject)
        .enumeration("Orientation", {{"Horizontal", Horizontal}, {"Vertical", Vertical}})
        .signals({VEL_SKIV_TABLE_VIEW_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("itemAtCell", &VelSkivTableView::itemAtCell, {"row", "column"})
        .method("columnWidth", &VelSkivTableView::columnWidth, {"column"})
        .method("rowHeight", &VelSkivTableView::rowHeight, {"row"})
        .property("model", &VelSkivTableView::model, &VelSkivTableView::setModel, "modelChanged")
        .property("delegate", &VelSkivTableView::delegate, &VelSkivTableView::setDelegate, "delegateChanged")
        .property("syncView", &VelSkivTableView::syncView, &VelSkivTableView::setSyncView, "syncViewChanged")
        .property("syncDirection", &VelSkivTableView::syncDirection, &VelSkivTableView::setSyncDirection,
                  "syncDirectionChanged")
        .readOnlyProperty("rows", &VelSkivTableView::rows, "rowsChanged")
        .readOnlyProperty("columns", &VelSkivTableView::columns, "columnsChanged")
        .property("cellWidth", &VelSkivTableView::cellWidth, &VelSkivTableView::setCellWidth, "cellWidthChanged")
        .property("cellHeight", &VelSkivTableView::cellHeight, &VelSkivTableView::setCellHeight, "cellHeightChanged")
        .readOnlyProperty("selection", &VelSkivTableView::selection)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTableView, VelSkivFlickable)

namespace {

// Cells in view at most, so that spans of no size cannot make the whole table at once.
constexpr int maxCellsInView = 10000;

} // namespace

VelSkivTableView::VelSkivTableView(VelSkivItem *parent)
    : VelSkivFlickable(parent), m_selection(new VelSkivTableSelection(this))
{
    updateContentSize();
}

VelSkivTableView::~VelSkivTableView()
{
    // The cells outlive the listener: they go with the content item after this.
    m_layingOut = true;
    // Pooled cells are included because release() leaves the view registered as their listener.
    for (std::vector<Cell> *cells : {&m_block.cells, &m_pool})
        for (const Cell &cell : *cells)
            if (cell.item)
                cell.item->removeChangeListener(this);
    for (const VelConnection &connection : m_modelConnections)
        VelObject::disconnect(connection);
    for (const VelConnection &connection : m_syncConnections)
        VelObject::disconnect(connection);
}

// Counts row by row within the block and gives -1 outside it. With first row 5, first column 2 and
// 4 columns, cell (6, 3) has index 1 * 4 + 1 = 5.
std::ptrdiff_t VelSkivTableView::Block::indexOf(int row, int column) const
{
    if (row < firstRow || row >= firstRow + rowCount || column < firstColumn || column >= firstColumn + columnCount)
        return -1;
    return std::ptrdiff_t(row - firstRow) * columnCount + (column - firstColumn);
}

// --- properties ---

void VelSkivTableView::setModel(VelSkivTableModel *model)
{
    if (model == m_model.data())
        return;
    for (const VelConnection &connection : m_modelConnections)
        VelObject::disconnect(connection);
    // Taken before the model is replaced, so the end of this method can tell which counts differ.
    const int oldRows = rows(), oldColumns = columns();
    m_model = model;
    if (model) {
        m_modelConnections[0] =
            VelObject::connect(model, "rowCountChanged", this, [this](void **) { modelShapeChanged(RowsChanged); });
        m_modelConnections[1] = VelObject::connect(model, "columnCountChanged", this,
                                                   [this](void **) { modelShapeChanged(ColumnsChanged); });
        m_modelConnections[2] = VelObject::connect(model, "dataChanged", this, [this](void **) { refreshCells(); });
        // A model destroyed under the view leaves it without cells.
        m_modelConnections[3] = VelObject::connect(model, "destroyed", this, [this](void **) {
            modelShapeChanged(RowsChanged);
            velEmit(this, ColumnsChanged);
            velEmit(this, ModelChanged);
        });
    }
    // The delegate stays the same, so the items go to the pool and get the new model's values when
    // they are used again.
    releaseAll();
    // Measured sizes belong to the old model's columns and rows.
    m_measured[0].clear();
    m_measured[1].clear();
    // The delegate may succeed with the new model's values, so it gets another try.
    m_delegateFailed = false;
    velEmit(this, ModelChanged);
    m_selection->clear();
    if (rows() != oldRows)
        velEmit(this, RowsChanged);
    if (columns() != oldColumns)
        velEmit(this, ColumnsChanged);
    layoutChanged();
    relayoutLater();
}

void VelSkivTableView::setDelegate(VelMorlComponent *delegate)
{
    if (delegate == m_maker.delegate())
        return;
    // Moves the cells in view into the pool first, so that the loop below deletes every item the
    // old delegate made.
    releaseAll();
    for (Cell &cell : m_pool)
        delete cell.item.data();
    m_pool.clear();
    m_maker.setDelegate(delegate);
    m_delegateFailed = false;
    velEmit(this, DelegateChanged);
    relayoutLater();
}

void VelSkivTableView::setSyncView(VelSkivTableView *view)
{
    if (view == m_syncView.data())
        return;
    // Views that follow one another in a ring would ask each other for their sizes without end.
    for (const VelSkivTableView *ahead = view; ahead; ahead = ahead->syncView()) {
        if (ahead == this) {
            velMorlObjectWarning(this, "syncView: that TableView follows this one; the value stays");
            return;
        }
    }
    for (const VelConnection &connection : m_syncConnections)
        VelObject::disconnect(connection);
    m_syncView = view;
    if (view) {
        const auto follow = [this](void **) { followSyncView(); };
        m_syncConnections[0] = VelObject::connect(view, "contentXChanged", this, follow);
        m_syncConnections[1] = VelObject::connect(view, "contentYChanged", this, follow);
        m_syncConnections[2] = VelObject::connect(view, "layoutChanged", this, follow);
        m_syncConnections[3] = VelObject::connect(view, "destroyed", this, [this](void **) {
            velEmit(this, SyncViewChanged);
            layoutChanged();
            relayoutLater();
        });
    }
    velEmit(this, SyncViewChanged);
    // The sizes may now come from a different view, so they are marked as changed before
    // followSyncView() works out the content size.
    sizesChanged();
    followSyncView();
}

void VelSkivTableView::setSyncDirection(int direction)
{
    // The value combines direction flags; 0 is accepted and follows in neither direction.
    if (direction < 0 || direction > (Horizontal | Vertical)) {
        velMorlObjectWarning(this, "syncDirection: " + std::to_string(direction) +
                                       " is not a combination of Horizontal and Vertical; the value stays");
        return;
    }
    if (velUpdateProperty(this, SyncDirectionChanged, m_syncDirection, direction)) {
        sizesChanged();
        followSyncView();
    }
}

int VelSkivTableView::rows() const { return m_model ? m_model->rowCount() : 0; }

int VelSkivTableView::columns() const { return m_model ? m_model->columnCount() : 0; }

void VelSkivTableView::setCellWidth(double width)
{
    // A fallback size: spanSize() uses it only while no column has been measured and no sync view
    // supplies the widths. The same holds for cellHeight and the rows.
    if (velUpdateProperty(this, CellWidthChanged, m_cellWidth, width)) {
        layoutChanged();
        relayoutLater();
    }
}

void VelSkivTableView::setCellHeight(double height)
{
    if (velUpdateProperty(this, CellHeightChanged, m_cellHeight, height)) {
        layoutChanged();
        relayoutLater();
    }
}

void VelSkivTableView::modelShapeChanged(Signal signal)
{
    // Cells that are gone cannot stay selected, nor keep their measures.
    const VelSkivTableSelection &s = *m_selection;
    // The edges are inclusive, so a bottom of 4 needs 5 rows. A selection that no longer fits is
    // dropped whole, not clipped.
    if (s.hasSelection() && (s.bottom() >= rows() || s.right() >= columns()))
        m_selection->clear();
    // The signal also names the axis whose count has changed.
    const Axis axis = signal == RowsChanged ? RowAxis : ColumnAxis;
    m_measured[axis].eraseFrom(spanCount(axis));
    // The cells' indexes count the columns.
    if (signal == ColumnsChanged)
        refreshCells();
    velEmit(this, signal);
    layoutChanged();
    relayoutLater();
}

// --- geometry ---

bool VelSkivTableView::Measures::set(int span, double size)
{
    // Returns whether anything changed, which decides about another layout pass. The total is kept
    // up to date so that spanSize() can take the average without a walk over the entries.
    auto [at, inserted] = sizes.try_emplace(span, size);
    if (inserted) {
        total += size;
        return true;
    }
    if (at->second == size)
        return false;
    total += size - at->second;
    at->second = size;
    return true;
}

void VelSkivTableView::Measures::eraseFrom(int span)
{
    const auto from = sizes.lower_bound(span);
    if (from == sizes.end())
        return;
    sizes.erase(from, sizes.end());
    // Summed anew from what is left, so small rounding errors of earlier updates do not build up.
    total = 0;
    for (const auto &[index, size] : sizes)
        total += size;
}

bool VelSkivTableView::follows(Orientation orientation) const { return m_syncView && (m_syncDirection & orientation); }

int VelSkivTableView::spanCount(Axis axis) const { return axis == ColumnAxis ? columns() : rows(); }

// Asks in order: the sync view, the fixed cell size while nothing is measured, the span's own
// measure, and last the average of the measured ones. With columns measured at 40 and 60, an
// unmeasured one counts as 50.
double VelSkivTableView::spanSize(Axis axis, int span) const
{
    // The sync view may itself follow another one; the chain ends because setSyncView() refuses
    // rings.
    if (axis == ColumnAxis && follows(Horizontal))
        return m_syncView->columnWidth(span);
    if (axis == RowAxis && follows(Vertical))
        return m_syncView->rowHeight(span);
    const Measures &measures = m_measured[axis];
    if (measures.sizes.empty())
        return axis == ColumnAxis ? m_cellWidth : m_cellHeight;
    const auto measured = measures.sizes.find(span);
    return measured != measures.sizes.end() ? measured->second : measures.total / double(measures.sizes.size());
}

double VelSkivTableView::columnWidth(int column) const { return spanSize(ColumnAxis, column); }

double VelSkivTableView::rowHeight(int row) const { return spanSize(RowAxis, row); }

// Start positions of all spans plus the total at the end: sizes 10, 20 and 30 give 0, 10, 30 and
// 60. Returns null when there are too many spans to keep, and callers then add up the sizes
// themselves.
const std::vector<double> *VelSkivTableView::starts(Axis axis) const
{
    const int count = spanCount(axis);
    if (count > maxKeptStarts)
        return nullptr;
    std::vector<double> &starts = m_starts[axis];
    const VelSkivTableView *sync = follows(axis == ColumnAxis ? Horizontal : Vertical) ? m_syncView.data() : nullptr;
    // The sync view's sizes can change without this view's flag being reset, so its generation
    // number is compared with the one seen last.
    if (sync && sync->m_sizesGeneration != m_startsSyncGeneration[axis]) {
        m_startsSyncGeneration[axis] = sync->m_sizesGeneration;
        m_startsKept[axis] = false;
    }
    if (!m_startsKept[axis]) {
        starts.resize(std::size_t(count) + 1);
        double start = 0;
        for (int i = 0; i < count; ++i) {
            starts[std::size_t(i)] = start;
            start += axis == ColumnAxis ? columnWidth(i) : rowHeight(i);
        }
        starts[std::size_t(count)] = start;
        m_startsKept[axis] = true;
    }
    return &starts;
}

double VelSkivTableView::spanStart(Axis axis, int span) const
{
    // An index equal to the span count reaches the last entry, the total extent, which
    // updateContentSize() relies on.
    if (const std::vector<double> *kept = starts(axis))
        return (*kept)[std::size_t(std::clamp(span, 0, int(kept->size()) - 1))];
    double start = 0;
    for (int i = 0; i < span; ++i)
        start += axis == ColumnAxis ? columnWidth(i) : rowHeight(i);
    return start;
}

double VelSkivTableView::columnX(int column) const { return spanStart(ColumnAxis, column); }

double VelSkivTableView::rowY(int row) const { return spanStart(RowAxis, row); }

namespace {

// The index of the span that holds position, the nearest at either end; -1 without spans.
template <class Size>
int spanAt(double position, int count, Size size)
{
    double end = 0;
    for (int i = 0; i < count; ++i) {
        // The end is exclusive: with sizes 10, 20 and 30, position 10 belongs to span 1 and
        // position 9 to span 0.
        end += size(i);
        if (position < end)
            return i;
    }
    return count - 1;
}

} // namespace

int VelSkivTableView::columnAt(double x) const
{
    return spanAt(x, columns(), [this](int i) { return columnWidth(i); });
}

int VelSkivTableView::rowAt(double y) const
{
    return spanAt(y, rows(), [this](int i) { return rowHeight(i); });
}

// Returns the first span in view and how many there are. Both branches follow the same rule: the
// kept starts allow a binary search, and without them the spans are walked from the beginning.
std::pair<int, int> VelSkivTableView::spansInView(Axis axis, double start, double length) const
{
    const int count = spanCount(axis);
    // Written as a negation so that a NaN length shows nothing either.
    if (!(length > 0))
        return {0, 0};
    const double end = start + length;
    if (const std::vector<double> *kept = starts(axis)) {
        // The first span that ends past start (or, of no size, lies at it) to the last that begins before end.
        const auto ends = kept->begin() + 1;
        // Skipping the first entry makes index i stand for the end of span i. Take sizes 10, 20
        // and 30 with a view from 10 to 35: the search stops at span 0, which ends at 10, the step
        // below moves on to 1, and last becomes 2, so two spans show.
        int first = int(std::lower_bound(ends, kept->end(), start) - ends);
        // A span with a size that ends exactly where the view starts is not visible, while one of
        // no size at that place stays in.
        if (first < count && (*kept)[std::size_t(first) + 1] == start && (*kept)[std::size_t(first)] < start)
            ++first;
        const int last = int(std::lower_bound(kept->begin(), kept->end() - 1, end) - kept->begin()) - 1;
        // For a view beyond the last span first stays a valid index and the count is 0; an empty
        // table gives 0 and 0.
        return {std::min(first, std::max(count - 1, 0)), std::max(0, last - first + 1)};
    }
    int first = -1, shown = 0;
    double position = 0;
    for (int i = 0; i < count && position < end; ++i) {
        const double size = axis == ColumnAxis ? columnWidth(i) : rowHeight(i);
        // A span of no size shows where it lies in view, so that its cells can load and give it one.
        if (position + size > start || (size <= 0 && position >= start)) {
            if (first < 0)
                first = i;
            ++shown;
        }
        position += size;
    }
    return {std::max(first, 0), shown};
}

// Cells outside the current block have no item and give null.
VelSkivItem *VelSkivTableView::itemAtCell(int row, int column) const
{
    const std::ptrdiff_t i = m_block.indexOf(row, column);
    return i < 0 ? nullptr : m_block.cells[std::size_t(i)].item.data();
}

void VelSkivTableView::layoutChanged()
{
    // The order matters: the content size is worked out from the renewed sizes, and listeners such
    // as a following view hear of the change when both are ready.
    sizesChanged();
    updateContentSize();
    velEmit(this, LayoutChanged);
}

void VelSkivTableView::updateContentSize()
{
    // The start of the span after the last one is the extent of all of them.
    setContentWidth(columnX(columns()));
    setContentHeight(rowY(rows()));
}

// --- following the sync view ---

// The sync view moved or its cells did; its sizes, when they changed, show in starts().
void VelSkivTableView::followSyncView()
{
    // Without a sync view the rest still runs, since setSyncView() also comes here after clearing
    // it and the view's own sizes apply again.
    if (const VelSkivTableView *view = m_syncView.data()) {
        if (m_syncDirection & Horizontal)
            setContentX(view->contentX());
        if (m_syncDirection & Vertical)
            setContentY(view->contentY());
    }
    updateContentSize();
    velEmit(this, LayoutChanged);
    relayoutLater();
}

// --- the cells ---

void VelSkivTableView::componentComplete()
{
    VelSkivFlickable::componentComplete();
    layout();
}

void VelSkivTableView::viewportChanged()
{
    VelSkivFlickable::viewportChanged();
    // A cell's handler may move the content while a layout runs; starting a second one here would
    // replace the block in the middle of the first.
    if (m_layingOut)
        return;
    layout();
    velEmit(this, LayoutChanged);
}

void VelSkivTableView::updatePolish()
{
    VelSkivFlickable::updatePolish();
    layout();
}

void VelSkivTableView::layout()
{
    // Nothing is made before completion; componentComplete() runs the first layout.
    if (!isComponentComplete() || m_layingOut)
        return;
    const VelPointer<VelSkivTableView> guard(this);
    m_layingOut = true;
    bool changed = false;
    // Measures that move the cells bring others into view, whose measures settle in a pass or two more.
    for (int pass = 0; pass < 3; ++pass) {
        const bool filled = fillBlock();
        // Once the view is gone its members must not be touched, not even to reset m_layingOut.
        if (!guard)
            return;
        placeCells();
        // A block that could not be filled has gaps and is not measured; the cells it does have
        // are still placed.
        if (!filled || !measure())
            break;
        changed = true;
    }
    // Reset before the signals below, so that whatever they set off can lay out again.
    m_layingOut = false;
    if (changed)
        layoutChanged();
    else
        updateContentSize();
}

// Works in three steps: choose the new block, move over the cells that stay in view and pool the
// rest, then fill the gaps. Returns false when the filling was cut short, also when the view was
// destroyed on the way, so layout() checks its guard right after the call.
bool VelSkivTableView::fillBlock()
{
    Block next;
    // If one of these conditions fails, next stays empty and all present cells go to the pool.
    if (m_maker.delegate() && !m_delegateFailed && width() > 0 && height() > 0) {
        const auto [firstColumn, columnCount] = spansInView(ColumnAxis, contentX(), width());
        auto [firstRow, rowCount] = spansInView(RowAxis, contentY(), height());
        // Keeps rows times columns within the limit: 200 columns in view leave room for 50 rows.
        // More than 10000 columns leave a single row, and the next line cuts the columns
        // themselves.
        if (columnCount > 0)
            rowCount = std::min(rowCount, std::max(1, maxCellsInView / columnCount));
        next = {firstRow, firstColumn, rowCount, std::min(columnCount, maxCellsInView), {}};
        next.cells.resize(std::size_t(next.rowCount) * std::size_t(next.columnCount));
    }
    for (int r = 0; r < m_block.rowCount; ++r) {
        for (int c = 0; c < m_block.columnCount; ++c) {
            const int row = m_block.firstRow + r, column = m_block.firstColumn + c;
            Cell &cell = *m_block.at(row, column);
            // A cell in view before and after keeps its item and values, so scrolling by one row
            // touches only the rows at the edges.
            if (Cell *kept = next.at(row, column); kept && cell.item)
                *kept = std::move(cell);
            else
                release(cell);
        }
    }
    // Installed before new cells are made, so that handlers which run meanwhile find the new
    // block.
    m_block = std::move(next);
    const VelPointer<VelSkivTableView> guard(this);
    for (int r = 0; r < m_block.rowCount; ++r) {
        for (int c = 0; c < m_block.columnCount; ++c) {
            const int row = m_block.firstRow + r, column = m_block.firstColumn + c;
            if (m_block.at(row, column)->item)
                continue;
            // Handlers of a new cell may destroy the view or change its model; a change is laid out later.
            Cell cell = acquire(row, column);
            if (!guard || !cell.item)
                return false;
            // Looked up again because a handler may have replaced the block during acquire(). A
            // cell without a place goes to the pool for later use.
            Cell *slot = m_block.at(row, column);
            if (!slot) {
                release(cell);
                return false;
            }
            *slot = std::move(cell);
        }
    }
    // The pool may hold no more cells than are in view: with 60 in view and 80 pooled, 20 are
    // deleted.
    if (m_pool.size() > m_block.cells.size()) {
        for (std::size_t i = m_block.cells.size(); i < m_pool.size(); ++i)
            delete m_pool[i].item.data();
        m_pool.resize(m_block.cells.size());
    }
    return true;
}

void VelSkivTableView::placeCells()
{
    // Only the first position on each axis is looked up; the others follow by adding sizes.
    double y = rowY(m_block.firstRow);
    const double firstX = columnX(m_block.firstColumn);
    for (int r = 0; r < m_block.rowCount; ++r) {
        const int row = m_block.firstRow + r;
        const double height = rowHeight(row);
        double x = firstX;
        for (int c = 0; c < m_block.columnCount; ++c) {
            const int column = m_block.firstColumn + c;
            const double width = columnWidth(column);
            // Slots can be empty when fillBlock() stopped early or an item was destroyed.
            if (VelSkivItem *item = m_block.at(row, column)->item.data()) {
                item->setLayoutX(x);
                item->setLayoutY(y);
                item->setLayoutWidth(width);
                item->setLayoutHeight(height);
            }
            x += width;
        }
        y += height;
    }
}

// Each column takes the widest implicit width and each row the greatest implicit height among the
// cells in the block. Later calls overwrite earlier records, so a size can shrink as well as grow
// when other cells come into view. Returns whether any record changed.
bool VelSkivTableView::measure()
{
    bool changed = false;
    const auto record = [&](Axis axis, int span, double size) {
        // Sizes of zero are not recorded, so cells that have not loaded yet keep the fixed or
        // average size.
        if (size > 0 && std::isfinite(size) && m_measured[axis].set(span, size)) {
            changed = true;
            // Called for each new record because a single one also shifts the average that
            // unmeasured spans use.
            sizesChanged();
        }
    };
    // In a followed direction the sync view sets the sizes, and own measures would go unused.
    if (!follows(Horizontal)) {
        for (int c = 0; c < m_block.columnCount; ++c) {
            double widest = 0;
            for (int r = 0; r < m_block.rowCount; ++r)
                if (const VelSkivItem *item = m_block.cells[std::size_t(r * m_block.columnCount + c)].item.data())
                    widest = std::max(widest, item->implicitWidth());
            record(ColumnAxis, m_block.firstColumn + c, widest);
        }
    }
    if (!follows(Vertical)) {
        for (int r = 0; r < m_block.rowCount; ++r) {
            double highest = 0;
            for (int c = 0; c < m_block.columnCount; ++c)
                if (const VelSkivItem *item = m_block.cells[std::size_t(r * m_block.columnCount + c)].item.data())
                    highest = std::max(highest, item->implicitHeight());
            record(RowAxis, m_block.firstRow + r, highest);
        }
    }
    return changed;
}

// Reuses a pooled cell if one still works and otherwise has the delegate make an item. An empty
// result means that the delegate gave none or that the view is gone.
VelSkivTableView::Cell VelSkivTableView::acquire(int row, int column)
{
    while (!m_pool.empty()) {
        Cell cell = std::move(m_pool.back());
        m_pool.pop_back();
        // Items may have been destroyed while pooled; such cells are dropped and the next one is
        // tried.
        if (!cell.item || !cell.roles)
            continue;
        // The handlers of the new cell's values may destroy the item.
        assign(cell, row, column);
        if (!cell.item)
            continue;
        // Shown only after the values are assigned, so the previous cell's content does not flash
        // up.
        cell.item->setVisible(true);
        return cell;
    }
    // Made ahead of the item because it is among the item's first values. Until the item exists it
    // has no parent, so the failure path has to delete it.
    auto *roles = new VelSkivTableRoles;
    roles->setDisplay(m_model ? m_model->data(row, column) : VelVariant());
    // The order is roles, row, column and index, the same as in assign(). The index is computed as
    // a double since row times columns can exceed an int: 100000 rows of 50000 columns reach
    // 5000000000. Row 2, column 3 of 5 columns gives 13.
    const VelVariant values[] = {VelVariant(static_cast<VelObject *>(roles)), VelVariant(row), VelVariant(column),
                                 VelVariant(double(row) * columns() + column)};
    const VelPointer<VelSkivTableView> guard(this);
    VelSkivItem *item = m_maker.make(this, values, contentItem());
    if (!guard || !item) {
        delete roles;
        // Remembered so that later layouts do not run a failing delegate again and again; a new
        // model or delegate clears the flag.
        if (guard)
            m_delegateFailed = true;
        return {};
    }
    ++m_created;
    // From here the roles object belongs to the item and is destroyed with it.
    roles->setParent(item);
    item->addChangeListener(this);
    return {item, roles};
}

// Takes the cell by value, so its pointers stay usable when a handler replaces the block that held
// it.
void VelSkivTableView::assign(Cell cell, int row, int column)
{
    cell.roles->setDisplay(m_model ? m_model->data(row, column) : VelVariant());
    // Handlers of the display change may have destroyed the item.
    if (!cell.item)
        return;
    const VelVariant values[] = {VelVariant(static_cast<VelObject *>(cell.roles.data())), VelVariant(row),
                                 VelVariant(column), VelVariant(double(row) * columns() + column)};
    m_maker.reassign(cell.item.data(), values);
}

void VelSkivTableView::release(Cell &cell)
{
    // Slots without an item have nothing worth pooling.
    if (!cell.item)
        return;
    // Hidden and kept, not deleted, so acquire() can give the item to another cell.
    cell.item->setVisible(false);
    m_pool.push_back(std::move(cell));
    // Leaves the slot plainly empty after the move.
    cell = {};
}

void VelSkivTableView::releaseAll()
{
    for (Cell &cell : m_block.cells)
        release(cell);
    m_block = {};
}

void VelSkivTableView::refreshCells()
{
    // The handlers of the values may change the block or destroy the view.
    const VelPointer<VelSkivTableView> guard(this);
    // A reference, so the bounds are read afresh at each step; the guard is tested first because
    // the block goes with the view.
    const Block &block = m_block;
    for (int row = block.firstRow; guard && row < block.firstRow + block.rowCount; ++row)
        for (int column = block.firstColumn; guard && column < block.firstColumn + block.columnCount; ++column)
            if (const Cell *cell = m_block.at(row, column); cell && cell->roles)
                assign(*cell, row, column);
}

void VelSkivTableView::itemImplicitSizeChanged(VelSkivItem *)
{
    // During a layout measure() picks up the new size itself; at other times a later layout does.
    if (!m_layingOut)
        relayoutLater();
}

void VelSkivTableView::itemDestroyed(VelSkivItem *)
{
    // An item destroyed from outside leaves an empty slot, which the next fillBlock() fills again.
    if (!m_layingOut)
        relayoutLater();
}
