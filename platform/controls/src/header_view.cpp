/*
 * Shows the headers of another table view through a header model that takes that view's model as
 * its source. A new sync view and a new model on it both lead to followSyncModel(), which keeps
 * the source current.
 */
#include <velk/controls/header_view.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivHeaderView::staticMetaObject =
    VelMetaObjectBuilder<VelSkivHeaderView>("VelSkivHeaderView", &VelSkivTableView::staticMetaObject)
        .signals({VEL_SKIV_HEADER_VIEW_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("textRole", &VelSkivHeaderView::textRole, &VelSkivHeaderView::setTextRole, "textRoleChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivHeaderView, VelSkivTableView)

VelSkivHeaderView::VelSkivHeaderView(VelSkivTableModel::Orientation orientation, VelSkivItem *parent)
    : VelSkivTableView(parent), m_headerModel(new VelSkivHeaderModel(orientation, this))
{
    const bool horizontal = orientation == VelSkivTableModel::Horizontal;
    // A horizontal header syncs horizontally and sets its cell height itself; a vertical one does
    // the reverse with the width.
    setSyncDirection(horizontal ? Horizontal : Vertical);
    if (horizontal)
        setCellHeight(0);
    else
        setCellWidth(0);
    m_syncConnection = VelObject::connect(this, "syncViewChanged", this, [this](void **) { followSyncModel(); });
}

VelSkivHeaderView::~VelSkivHeaderView()
{
    VelObject::disconnect(m_syncConnection);
    VelObject::disconnect(m_syncModelConnection);
}

void VelSkivHeaderView::setTextRole(const std::string &role)
{
    velUpdateProperty(this, TextRoleChanged, m_textRole, role);
}

void VelSkivHeaderView::followSyncModel()
{
    // Without this, a former sync view would keep calling back, and each pass would add another
    // connection.
    VelObject::disconnect(m_syncModelConnection);
    VelSkivTableView *view = syncView();
    if (view)
        m_syncModelConnection = VelObject::connect(view, "modelChanged", this, [this](void **) { followSyncModel(); });
    m_headerModel->setSource(view ? view->model() : nullptr);
    // A model that was set from outside stays in place; the header model only fills the gap.
    if (!model())
        setModel(m_headerModel);
}
