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
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTableModel, VelObject)

VelSkivTableModel::VelSkivTableModel(VelObject *parent) : VelObject(parent) {}

VelSkivTableModel::~VelSkivTableModel() = default;

void VelSkivTableModel::setRowCount(int count)
{
    velUpdateProperty(this, RowCountChanged, m_rowCount, std::max(count, 0));
}

void VelSkivTableModel::setColumnCount(int count)
{
    velUpdateProperty(this, ColumnCountChanged, m_columnCount, std::max(count, 0));
}
