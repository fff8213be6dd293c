#pragma once

#include <velk/global.h>
#include <velk/object.h>

class VelSkivItem;
class VelSkivListView;

// The attached `ListView` object of an entry's item: `view`, the list view that shows the item (whose
// content item is its parent item), and `isCurrentItem`, whether it is that view's current item. Both follow
// the item into and out of a view.
class VEL_EXPORT VelSkivListViewAttached : public VelObject
{
    VEL_OBJECT(VelSkivListViewAttached)

public:
    explicit VelSkivListViewAttached(VelObject *attachee = nullptr);
    ~VelSkivListViewAttached() override;

    VelSkivListView *view() const { return m_view.data(); }
    bool isCurrentItem() const;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_LIST_VIEW_ATTACHED_SIGNALS(X) \
    X(ViewChanged, viewChanged)                \
    X(IsCurrentItemChanged, isCurrentItemChanged)
    enum Signal { VEL_SKIV_LIST_VIEW_ATTACHED_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void findView();

    VelSkivItem *m_item;
    VelPointer<VelSkivListView> m_view;
    VelConnection m_currentConnection;
    bool m_current = false;
};
