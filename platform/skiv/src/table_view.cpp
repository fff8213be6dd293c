#include <velk/skiv/table_view.h>

#include <cmath>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/table_model.h>
#include <velk/skiv/table_selection.h>

const VelMetaObject VelSkivTableView::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTableView>("VelSkivTableView", &VelSkivItem::staticMetaObject)
        .signals({VEL_SKIV_TABLE_VIEW_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("model", &VelSkivTableView::model, &VelSkivTableView::setModel, "modelChanged")
        .readOnlyProperty("rows", &VelSkivTableView::rows, "rowsChanged")
        .readOnlyProperty("columns", &VelSkivTableView::columns, "columnsChanged")
        .property("cellWidth", &VelSkivTableView::cellWidth, &VelSkivTableView::setCellWidth, "cellWidthChanged")
        .property("cellHeight", &VelSkivTableView::cellHeight, &VelSkivTableView::setCellHeight, "cellHeightChanged")
        .readOnlyProperty("selection", &VelSkivTableView::selection)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTableView, VelSkivItem)

VelSkivTableView::VelSkivTableView(VelSkivItem *parent)
    : VelSkivItem(parent), m_selection(new VelSkivTableSelection(this))
{}

VelSkivTableView::~VelSkivTableView() = default;

void VelSkivTableView::setModel(VelSkivTableModel *model)
{
    if (model == m_model.data())
        return;
    VelObject::disconnect(m_rowsConnection);
    VelObject::disconnect(m_columnsConnection);
    const int oldRows = rows(), oldColumns = columns();
    m_model = model;
    if (model) {
        m_rowsConnection =
            VelObject::connect(model, "rowCountChanged", this, [this](void **) { modelShapeChanged(RowsChanged); });
        m_columnsConnection = VelObject::connect(model, "columnCountChanged", this,
                                                 [this](void **) { modelShapeChanged(ColumnsChanged); });
    }
    velEmit(this, ModelChanged);
    m_selection->clear();
    if (rows() != oldRows)
        velEmit(this, RowsChanged);
    if (columns() != oldColumns)
        velEmit(this, ColumnsChanged);
    layoutChanged();
}

int VelSkivTableView::rows() const { return m_model ? m_model->rowCount() : 0; }

int VelSkivTableView::columns() const { return m_model ? m_model->columnCount() : 0; }

void VelSkivTableView::modelShapeChanged(Signal signal)
{
    // Cells that are gone cannot stay selected.
    const VelSkivTableSelection &s = *m_selection;
    if (s.hasSelection() && (s.bottom() >= rows() || s.right() >= columns()))
        m_selection->clear();
    velEmit(this, signal);
    layoutChanged();
}

void VelSkivTableView::setCellWidth(double width)
{
    if (velUpdateProperty(this, CellWidthChanged, m_cellWidth, width))
        layoutChanged();
}

void VelSkivTableView::setCellHeight(double height)
{
    if (velUpdateProperty(this, CellHeightChanged, m_cellHeight, height))
        layoutChanged();
}

double VelSkivTableView::columnWidth(int) const { return m_cellWidth; }

double VelSkivTableView::rowHeight(int) const { return m_cellHeight; }

double VelSkivTableView::columnX(int column) const
{
    double x = 0;
    for (int i = 0; i < column; ++i)
        x += columnWidth(i);
    return x;
}

double VelSkivTableView::rowY(int row) const
{
    double y = 0;
    for (int i = 0; i < row; ++i)
        y += rowHeight(i);
    return y;
}

namespace {

// The index of the span that holds position, the nearest at either end; -1 without spans.
template <class Size>
int spanAt(double position, int count, Size size)
{
    double end = 0;
    for (int i = 0; i < count; ++i) {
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

void VelSkivTableView::layoutChanged()
{
    setImplicitSize(columnX(columns()), rowY(rows()));
    velEmit(this, LayoutChanged);
}
