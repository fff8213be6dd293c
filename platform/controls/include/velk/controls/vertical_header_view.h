#pragma once

#include <velk/controls/header_view.h>

// The vertical header view template (`VerticalHeaderView`): the row headers beside a
// table, one cell per row, following its row heights and vertical position.
class VEL_EXPORT VelSkivVerticalHeaderView : public VelSkivHeaderView
{
    VEL_OBJECT(VelSkivVerticalHeaderView)

public:
    explicit VelSkivVerticalHeaderView(VelSkivItem *parent = nullptr);
    ~VelSkivVerticalHeaderView() override;
};
