/*
 * Tells a delegate item which list view it sits in and whether it is that view's current item. It
 * searches again whenever the item's parent changes, and listens to the view it found for changes
 * of the current item. m_current holds the last known answer, so that a signal is sent only when
 * it flips.
 */
#include <velk/skiv/list_view_attached.h>

#include <velk/metaobject_builder.h>
#include <velk/skiv/list_view.h>

const VelMetaObject VelSkivListViewAttached::staticMetaObject =
    VelMetaObjectBuilder<VelSkivListViewAttached>("VelSkivListViewAttached", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_LIST_VIEW_ATTACHED_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("view", &VelSkivListViewAttached::view, "viewChanged")
        .readOnlyProperty("isCurrentItem", &VelSkivListViewAttached::isCurrentItem, "isCurrentItemChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivListViewAttached, VelObject)

VelSkivListViewAttached::VelSkivListViewAttached(VelObject *attachee)
    : VelObject(attachee), m_item(velobject_cast<VelSkivItem>(attachee))
{
    // Attached to something other than an item, it stays without a view, and findView() may rely
    // on m_item.
    if (!m_item)
        return;
    // An item's visual parent changing emits its parentChanged.
    VelObject::connect(m_item, "parentChanged", this, [this](void **) { findView(); });
    findView();
}

VelSkivListViewAttached::~VelSkivListViewAttached() = default;

bool VelSkivListViewAttached::isCurrentItem() const { return m_view && m_view->currentItem() == m_item; }

void VelSkivListViewAttached::findView()
{
    VelSkivItem *content = m_item->parentItem();
    auto *view = content ? velobject_cast<VelSkivListView>(content->parentItem()) : nullptr;
    // The item has to sit directly in the view's content item; being a grandchild of a view by
    // another way does not count.
    if (view && view->contentItem() != content)
        view = nullptr;
    // Read before m_view changes, as the answer depends on it.
    const bool wasCurrent = isCurrentItem();
    if (view != m_view.data()) {
        VelObject::disconnect(m_currentConnection);
        m_view = view;
        if (view) {
            m_currentConnection = VelObject::connect(view, "currentItemChanged", this, [this](void **) {
                // Each attached object hears the view's signal, but when the current item moves
                // from one to another only those two emit.
                if (isCurrentItem() != m_current) {
                    m_current = !m_current;
                    velEmit(this, IsCurrentItemChanged);
                }
            });
        }
        velEmit(this, ViewChanged);
    }
    m_current = isCurrentItem();
    if (m_current != wasCurrent)
        velEmit(this, IsCurrentItemChanged);
}
