#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include <velk/object.h>
#include <velk/skiv/delegate_maker.h>
#include <velk/skiv/flickable.h>
#include <velk/skiv/point.h>

class VelMorlComponent;
class VelSkivTableModel;
class VelSkivTableRoles;
class VelSkivTableSelection;

// `TableView`: a flickable over a table model's cells, laid out column by column from the left and row by row
// from the top, and the selection of its cells (`selection`, cleared when the model changes).
//
// The delegate makes a cell item for each cell in view: the cells that scroll out go to a pool, hidden, and come
// back for the cells that scroll in, so that scrolling makes and destroys nothing once the view is full. A cell
// sees its `model` (its role object, VelSkivTableRoles), `row`, `column` and `index` (counted row by row), as
// required properties where the delegate declares them, else as context names. A view with no width or no
// height shows no cells.
//
// A column is as wide as the widest implicit width among its cells in view, a row as high as the highest;
// one that has not been in view counts the average of those that have, and `cellWidth` and `cellHeight`
// before any has. With a `syncView` the columns (rows) follow that view's widths (heights) and its content
// position along the `syncDirection`; a sync view that is destroyed is simply no longer followed. The content
// size is that of all cells.
class VEL_EXPORT VelSkivTableView : public VelSkivFlickable, private VelSkivItemChangeListener
{
    VEL_OBJECT(VelSkivTableView)

public:
    enum Orientation : int { Horizontal = 1, Vertical = 2 };

    explicit VelSkivTableView(VelSkivItem *parent = nullptr);
    ~VelSkivTableView() override;

    VelSkivTableModel *model() const { return m_model.data(); }
    void setModel(VelSkivTableModel *model);
    VelMorlComponent *delegate() const { return m_maker.delegate(); }
    void setDelegate(VelMorlComponent *delegate);
    VelSkivTableView *syncView() const { return m_syncView.data(); }
    void setSyncView(VelSkivTableView *view);
    int syncDirection() const { return m_syncDirection; }
    void setSyncDirection(int direction);
    int rows() const;
    int columns() const;
    double cellWidth() const { return m_cellWidth; }
    void setCellWidth(double width);
    double cellHeight() const { return m_cellHeight; }
    void setCellHeight(double height);
    VelSkivTableSelection *selection() const { return m_selection; }

    virtual double columnWidth(int column) const;
    virtual double rowHeight(int row) const;
    // Where a column (a row) begins; the end of the last for one past it.
    double columnX(int column) const;
    double rowY(int row) const;
    // The column (row) at a position of the view's content, the nearest one for a position beyond the cells;
    // -1 without any.
    int columnAt(double x) const;
    int rowAt(double y) const;
    // The cell's item while it is in view, else null.
    VelSkivItem *itemAtCell(int row, int column) const;
    // Cell items made so far, for tests and benchmarks that check reuse.
    int createdCellCount() const { return m_created; }

    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TABLE_VIEW_SIGNALS(X)            \
    X(ModelChanged, modelChanged)                 \
    X(DelegateChanged, delegateChanged)           \
    X(SyncViewChanged, syncViewChanged)           \
    X(SyncDirectionChanged, syncDirectionChanged) \
    X(RowsChanged, rowsChanged)                   \
    X(ColumnsChanged, columnsChanged)             \
    X(CellWidthChanged, cellWidthChanged)         \
    X(CellHeightChanged, cellHeightChanged)       \
    X(LayoutChanged, layoutChanged)
    enum Signal { VEL_SKIV_TABLE_VIEW_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // The cells moved or changed size: the content size follows and layoutChanged is emitted.
    void layoutChanged();

    void viewportChanged() override;
    void updatePolish() override;

private:
    struct Cell
    {
        VelPointer<VelSkivItem> item;
        VelPointer<VelSkivTableRoles> roles;
    };
    // The cells in view: rows firstRow.. and columns firstColumn.., row by row.
    struct Block
    {
        int firstRow = 0, firstColumn = 0, rowCount = 0, columnCount = 0;
        std::vector<Cell> cells;
        // The cell's place in cells, or -1 outside the block.
        std::ptrdiff_t indexOf(int row, int column) const;
        Cell *at(int row, int column)
        {
            const std::ptrdiff_t i = indexOf(row, column);
            return i < 0 ? nullptr : &cells[std::size_t(i)];
        }
    };
    enum Axis { ColumnAxis, RowAxis };
    // Sizes of the spans of an axis that have been in view, by index; the others count their average.
    struct Measures
    {
        std::map<int, double> sizes;
        double total = 0;
        // Whether the size is new.
        bool set(int span, double size);
        void eraseFrom(int span);
        void clear() { *this = {}; }
    };

    // Tables of up to this many spans along an axis keep where each begins, so that the view finds its cells
    // without adding up the spans before them.
    static constexpr int maxKeptStarts = 1 << 20;

    bool follows(Orientation orientation) const;
    // Where each span of the axis begins and, last, where the last ends; null for an axis of too many spans.
    const std::vector<double> *starts(Axis axis) const;
    // The spans' sizes changed: the starts are found again, here and in the views that follow this one.
    void sizesChanged()
    {
        m_startsKept[0] = m_startsKept[1] = false;
        ++m_sizesGeneration;
    }
    double spanSize(Axis axis, int span) const;
    double spanStart(Axis axis, int span) const;
    int spanCount(Axis axis) const;
    // The spans that show in view along an axis: first and count (0 for none).
    std::pair<int, int> spansInView(Axis axis, double start, double length) const;

    void modelShapeChanged(Signal signal);
    void followSyncView();
    void relayoutLater() { polish(); }
    // Loads the cells in view, places them, and measures the spans; again while the measures move them.
    void layout();
    bool fillBlock();
    void placeCells();
    // The spans' sizes from the cells in view; whether one changed.
    bool measure();
    Cell acquire(int row, int column);
    void assign(Cell cell, int row, int column);
    void release(Cell &cell);
    void releaseAll();
    // The cells in view take their values again.
    void refreshCells();
    void updateContentSize();

    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void itemDestroyed(VelSkivItem *item) override;

    VelPointer<VelSkivTableModel> m_model;
    VelConnection m_modelConnections[4];
    VelPointer<VelSkivTableView> m_syncView;
    VelConnection m_syncConnections[4];
    int m_syncDirection = Horizontal | Vertical;
    VelSkivDelegateMaker m_maker{true, {"model", "row", "column", "index"}};
    Block m_block;
    std::vector<Cell> m_pool;
    Measures m_measured[2];
    mutable std::vector<double> m_starts[2];
    mutable bool m_startsKept[2] = {false, false};
    // Counts the changes of the sizes; the starts kept along a followed axis hold for the sync view's count.
    unsigned m_sizesGeneration = 0;
    mutable unsigned m_startsSyncGeneration[2] = {0, 0};
    VelSkivTableSelection *m_selection;
    double m_cellWidth = 100;
    double m_cellHeight = 40;
    int m_created = 0;
    bool m_layingOut = false;
    bool m_delegateFailed = false; // no more attempts until the delegate or the model changes
};
