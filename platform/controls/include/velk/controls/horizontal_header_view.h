#pragma once

#include <velk/controls/header_view.h>

// The horizontal header view template (`HorizontalHeaderView`): the column headers above a
// table, one cell per column, following its column widths and horizontal position.
class VEL_EXPORT VelSkivHorizontalHeaderView : public VelSkivHeaderView
{
    VEL_OBJECT(VelSkivHorizontalHeaderView)

public:
    explicit VelSkivHorizontalHeaderView(VelSkivItem *parent = nullptr);
    ~VelSkivHorizontalHeaderView() override;
};
