/*
 * Presents the header cells of another table model as a table of its own: one row for a horizontal
 * header, one column for a vertical one. Setting a source connects to its signals; changed counts
 * or its destruction lead to followShape, which recomputes this model's counts, and data lookups
 * go to the source's headerData.
 */
#include <velk/skiv/header_model.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivHeaderModel::staticMetaObject =
    VelMetaObjectBuilder<VelSkivHeaderModel>("VelSkivHeaderModel", &VelSkivTableModel::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivHeaderModel, VelSkivTableModel)

VelSkivHeaderModel::VelSkivHeaderModel(Orientation orientation, VelObject *parent)
    : VelSkivTableModel(parent), m_orientation(orientation)
{}

VelSkivHeaderModel::~VelSkivHeaderModel()
{
    for (const VelConnection &connection : m_connections)
        VelObject::disconnect(connection);
}

void VelSkivHeaderModel::setSource(VelSkivTableModel *source)
{
    if (source == m_source.data())
        return;
    for (const VelConnection &connection : m_connections)
        VelObject::disconnect(connection);
    m_source = source;
    if (source) {
        const auto shape = [this](void **) { followShape(); };
        const auto values = [this](void **) { emitDataChanged(); };
        m_connections[0] = VelObject::connect(source, "rowCountChanged", this, shape);
        m_connections[1] = VelObject::connect(source, "columnCountChanged", this, shape);
        m_connections[2] = VelObject::connect(source, "dataChanged", this, values);
        m_connections[3] = VelObject::connect(source, "destroyed", this, shape);
    }
    // Runs for a null source too, so that clearing the source shrinks the table to 0 by 0.
    followShape();
    emitDataChanged();
}

void VelSkivHeaderModel::followShape()
{
    const VelSkivTableModel *source = m_source.data();
    const int sections = !source ? 0 : m_orientation == Horizontal ? source->columnCount() : source->rowCount();
    // A source with 3 columns gives a horizontal header 1 row and 3 columns; one without columns
    // gives 0 by 0, not an empty row.
    const int across = sections > 0 ? 1 : 0;
    setRowCount(m_orientation == Horizontal ? across : sections);
    setColumnCount(m_orientation == Horizontal ? sections : across);
}

VelVariant VelSkivHeaderModel::data(int row, int column) const
{
    const VelSkivTableModel *source = m_source.data();
    if (!source || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    // The range check leaves 0 as the only value of the index not passed on here.
    return source->headerData(m_orientation == Horizontal ? column : row, m_orientation);
}
