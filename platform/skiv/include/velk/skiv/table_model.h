#pragma once

#include <velk/global.h>
#include <velk/object.h>
#include <velk/variant.h>

// `TableModel`: a table of rowCount by columnCount cells (counts below 0 count as 0) and what they show: `rows`,
// a list of rows, each a list of the cells' `display` values, sets both counts (the longest row gives the
// columns); `horizontalHeader` and `verticalHeader` list the columns' and the rows' header values.
class VEL_EXPORT VelSkivTableModel : public VelObject
{
    VEL_OBJECT(VelSkivTableModel)

public:
    enum Orientation : int { Horizontal = 1, Vertical = 2 };

    explicit VelSkivTableModel(VelObject *parent = nullptr);
    ~VelSkivTableModel() override;

    int rowCount() const { return m_rowCount; }
    void setRowCount(int count);
    int columnCount() const { return m_columnCount; }
    void setColumnCount(int count);
    VelVariantList rows() const { return m_rows; }
    void setRows(const VelVariantList &rows);
    VelVariantList horizontalHeader() const { return m_headers[0]; }
    void setHorizontalHeader(const VelVariantList &header);
    VelVariantList verticalHeader() const { return m_headers[1]; }
    void setVerticalHeader(const VelVariantList &header);

    // The cell's display value; undefined where `rows` gives none.
    virtual VelVariant data(int row, int column) const;
    // The header value of a column (Horizontal) or a row (Vertical): the header list's entry, else the
    // section's number.
    VelVariant headerData(int section, Orientation orientation) const;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TABLE_MODEL_SIGNALS(X)                 \
    X(RowCountChanged, rowCountChanged)                 \
    X(ColumnCountChanged, columnCountChanged)           \
    X(RowsChanged, rowsChanged)                         \
    X(HorizontalHeaderChanged, horizontalHeaderChanged) \
    X(VerticalHeaderChanged, verticalHeaderChanged)     \
    X(DataChanged, dataChanged)
    enum Signal { VEL_SKIV_TABLE_MODEL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // The values shown changed (the shape aside): views read them again.
    void emitDataChanged() { velEmit(this, DataChanged); }

private:
    void setHeader(int axis, const VelVariantList &header);

    int m_rowCount = 0;
    int m_columnCount = 0;
    VelVariantList m_rows;
    VelVariantList m_headers[2];
};
