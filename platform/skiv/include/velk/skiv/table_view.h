#pragma once

#include <velk/object.h>
#include <velk/skiv/item.h>
#include <velk/skiv/point.h>

class VelSkivTableModel;
class VelSkivTableSelection;

// `TableView`: lays a table model's rows and columns out as cells, column by column from the left and row by
// row from the top, and holds the selection of its cells (`selection`, cleared when the model changes). Its
// implicit size is that of all cells. The cell geometry comes from columnWidth() and rowHeight(), by
// default `cellWidth` and `cellHeight` for every cell; a view that sizes its cells otherwise (a header
// synchronised with a table, say) overrides them and calls layoutChanged() when they change.
class VEL_EXPORT VelSkivTableView : public VelSkivItem
{
    VEL_OBJECT(VelSkivTableView)

public:
    explicit VelSkivTableView(VelSkivItem *parent = nullptr);
    ~VelSkivTableView() override;

    VelSkivTableModel *model() const { return m_model.data(); }
    void setModel(VelSkivTableModel *model);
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
    // The column (row) at a position of the view, the nearest one for a position beyond the cells; -1
    // without any.
    int columnAt(double x) const;
    int rowAt(double y) const;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TABLE_VIEW_SIGNALS(X)      \
    X(ModelChanged, modelChanged)           \
    X(RowsChanged, rowsChanged)             \
    X(ColumnsChanged, columnsChanged)       \
    X(CellWidthChanged, cellWidthChanged)   \
    X(CellHeightChanged, cellHeightChanged) \
    X(LayoutChanged, layoutChanged)
    enum Signal { VEL_SKIV_TABLE_VIEW_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // The cells moved or changed size: the implicit size follows and layoutChanged is emitted.
    void layoutChanged();

private:
    void modelShapeChanged(Signal signal);

    VelPointer<VelSkivTableModel> m_model;
    VelConnection m_rowsConnection;
    VelConnection m_columnsConnection;
    VelSkivTableSelection *m_selection;
    double m_cellWidth = 100;
    double m_cellHeight = 40;
};
