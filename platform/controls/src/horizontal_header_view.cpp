/*
 * Fixes the orientation of VelSkivHeaderView to horizontal and gives the result a type and a
 * meta-object of its own; the behaviour is all inherited.
 */
#include <velk/controls/horizontal_header_view.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivHorizontalHeaderView::staticMetaObject =
    VelMetaObjectBuilder<VelSkivHorizontalHeaderView>("VelSkivHorizontalHeaderView",
                                                      &VelSkivHeaderView::staticMetaObject)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivHorizontalHeaderView, VelSkivHeaderView)

VelSkivHorizontalHeaderView::VelSkivHorizontalHeaderView(VelSkivItem *parent)
    : VelSkivHeaderView(VelSkivTableModel::Horizontal, parent)
{}

VelSkivHorizontalHeaderView::~VelSkivHorizontalHeaderView() = default;
