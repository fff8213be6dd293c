#pragma once

#include <velk/global.h>
#include <velk/object.h>

// `TableModel`: a table of rowCount by columnCount cells, all the shape a table view needs (counts below 0
// count as 0). Models with data derive from it.
class VEL_EXPORT VelSkivTableModel : public VelObject
{
    VEL_OBJECT(VelSkivTableModel)

public:
    explicit VelSkivTableModel(VelObject *parent = nullptr);
    ~VelSkivTableModel() override;

    int rowCount() const { return m_rowCount; }
    void setRowCount(int count);
    int columnCount() const { return m_columnCount; }
    void setColumnCount(int count);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TABLE_MODEL_SIGNALS(X) \
    X(RowCountChanged, rowCountChanged) \
    X(ColumnCountChanged, columnCountChanged)
    enum Signal { VEL_SKIV_TABLE_MODEL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    int m_rowCount = 0;
    int m_columnCount = 0;
};
