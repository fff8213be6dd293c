/*
 * Fixes the orientation of the general header view to vertical by passing it to the base
 * constructor, and leaves all other behaviour to that base class.
 */
#include <velk/controls/vertical_header_view.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivVerticalHeaderView::staticMetaObject =
    VelMetaObjectBuilder<VelSkivVerticalHeaderView>("VelSkivVerticalHeaderView", &VelSkivHeaderView::staticMetaObject)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivVerticalHeaderView, VelSkivHeaderView)

VelSkivVerticalHeaderView::VelSkivVerticalHeaderView(VelSkivItem *parent)
    : VelSkivHeaderView(VelSkivTableModel::Vertical, parent)
{}

VelSkivVerticalHeaderView::~VelSkivVerticalHeaderView() = default;
