#pragma once

#include <velk/object.h>
#include <velk/skiv/table_model.h>

// The header of a table model as a table of its own: one row of the source's column headers (Horizontal) or
// one column of its row headers (Vertical), following the source's shape and header values. Without a source,
// or once it is destroyed, it has no cells.
class VEL_EXPORT VelSkivHeaderModel : public VelSkivTableModel
{
    VEL_OBJECT(VelSkivHeaderModel)

public:
    explicit VelSkivHeaderModel(Orientation orientation, VelObject *parent = nullptr);
    ~VelSkivHeaderModel() override;

    VelSkivTableModel *source() const { return m_source.data(); }
    void setSource(VelSkivTableModel *source);

    VelVariant data(int row, int column) const override;

private:
    void followShape();

    Orientation m_orientation;
    VelPointer<VelSkivTableModel> m_source;
    VelConnection m_connections[4];
};
