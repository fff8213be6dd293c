/*
 * Serves table cells and headers out of variant lists, where each row is itself a list of cells.
 * setRows() derives the row and column counts from the lists, but the counts can also be set on
 * their own, so data() checks its indexes against the stored lists and not against the counts.
 */
#include <velk/skiv/table_model.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivTableModel::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTableModel>("VelSkivTableModel", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_TABLE_MODEL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("rowCount", &VelSkivTableModel::rowCount, &VelSkivTableModel::setRowCount, "rowCountChanged")
        .property("columnCount", &VelSkivTableModel::columnCount, &VelSkivTableModel::setColumnCount,
                  "columnCountChanged")
        .property("rows", &VelSkivTableModel::rows, &VelSkivTableModel::setRows, "rowsChanged")
        .property("horizontalHeader", &VelSkivTableModel::horizontalHeader, &VelSkivTableModel::setHorizontalHeader,
                  "horizontalHeaderChanged")
        .property("verticalHeader", &VelSkivTableModel::verticalHeader, &VelSkivTableModel::setVerticalHeader,
                  "verticalHeaderChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTableModel, VelObject)

VelSkivTableModel::VelSkivTableModel(VelObject *parent) : VelObject(parent) {}

VelSkivTableModel::~VelSkivTableModel() = default;

void VelSkivTableModel::setRowCount(int count)
{
    // A negative count is kept as 0.
    velUpdateProperty(this, RowCountChanged, m_rowCount, std::max(count, 0));
}

void VelSkivTableModel::setColumnCount(int count)
{
    velUpdateProperty(this, ColumnCountChanged, m_columnCount, std::max(count, 0));
}

void VelSkivTableModel::setRows(const VelVariantList &rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    // The longest row decides the column count: rows of 2, 3 and 1 cells make 3 columns. A row
    // that is not a list adds none.
    std::size_t columns = 0;
    for (const VelVariant &row : m_rows)
        if (const VelVariantList *cells = row.get<VelVariantList>())
            columns = std::max(columns, cells->size());
    velEmit(this, RowsChanged);
    // Goes out before the counts are updated, so handlers of this signal and of rowsChanged may
    // still read the old counts.
    emitDataChanged();
    // Capped at the largest int, so the conversion cannot turn the count negative.
    setRowCount(int(std::min<std::size_t>(m_rows.size(), 2147483647)));
    setColumnCount(int(std::min<std::size_t>(columns, 2147483647)));
}

void VelSkivTableModel::setHorizontalHeader(const VelVariantList &header) { setHeader(0, header); }

void VelSkivTableModel::setVerticalHeader(const VelVariantList &header) { setHeader(1, header); }

// Axis 0 is the horizontal header and 1 the vertical one; headerData() relies on the same order.
void VelSkivTableModel::setHeader(int axis, const VelVariantList &header)
{
    if (header == m_headers[axis])
        return;
    m_headers[axis] = header;
    velEmit(this, axis == 0 ? HorizontalHeaderChanged : VerticalHeaderChanged);
    emitDataChanged();
}

VelVariant VelSkivTableModel::data(int row, int column) const
{
    // Negative indexes are refused before the cast, which would turn them into huge positive ones.
    if (row < 0 || column < 0 || std::size_t(row) >= m_rows.size())
        return {};
    const VelVariantList *cells = m_rows[std::size_t(row)].get<VelVariantList>();
    // Rows may differ in length: column 2 of a row with two cells gives an invalid variant.
    if (!cells || std::size_t(column) >= cells->size())
        return {};
    return (*cells)[std::size_t(column)];
}

VelVariant VelSkivTableModel::headerData(int section, Orientation orientation) const
{
    const VelVariantList &header = m_headers[orientation == Horizontal ? 0 : 1];
    if (section >= 0 && std::size_t(section) < header.size())
        return header[std::size_t(section)];
    // Sections without a header entry show their own index, counted from 0.
    return VelVariant(section);
}
