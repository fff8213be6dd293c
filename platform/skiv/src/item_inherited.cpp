#include <velk/skiv/item.h>

#include <utility>
#include <vector>

#include <velk/skiv/input_simulator.h>

// What an item takes from its ancestors: effective visibility and enabled state, layout mirroring and the
// window. A change is worked out for the whole subtree first and notified afterwards, parents before
// children, so that every handler reads the new values everywhere.
struct VelSkivItemPrivate
{
    enum Inherited : unsigned { Visible = 1, Enabled = 2, Mirror = 4, Window = 8 };
    // An item whose inherited state changed. Handlers may destroy items of the subtree, so all are guarded
    // but the one whose own change it is, which is notified first, before any handler runs.
    struct PendingItem
    {
        VelSkivItem *item;
        VelPointer<VelSkivItem> guard;
        unsigned changes;
    };
    using Pending = std::vector<PendingItem>;

    // The lists of finished updates, kept so that a change (a binding toggling `visible`, say) allocates
    // nothing; a handler may start another update while one notifies, which takes a list of its own.
    class PendingLease
    {
    public:
        PendingLease() : m_spare(spare())
        {
            if (!m_spare.empty()) {
                m_list = std::move(m_spare.back());
                m_spare.pop_back();
            }
        }
        ~PendingLease()
        {
            m_list.clear();
            m_spare.push_back(std::move(m_list));
        }
        VEL_DISABLE_COPY(PendingLease)
        Pending &operator*() { return m_list; }

    private:
        static std::vector<Pending> &spare()
        {
            thread_local std::vector<Pending> lists;
            return lists;
        }
        std::vector<Pending> &m_spare;
        Pending m_list;
    };

    // Works out the change of the item within the subtree of root, whose change it is.
    static void collect(VelSkivItem *item, const VelSkivItem *root, Pending &pending)
    {
        const VelSkivItem *parent = item->m_parentItem;
        const bool visible = item->m_explicitVisible && (!parent || parent->m_effectiveVisible);
        const bool enabled = item->m_explicitEnabled && (!parent || parent->m_effectiveEnabled);
        const bool inheritedMirror = parent && parent->m_passMirror;
        const bool mirror = item->m_mirrorSetting >= 0 ? item->m_mirrorSetting == 1 : inheritedMirror;
        const bool pass = item->m_mirrorChildrenInherit ? mirror : item->m_mirrorSetting < 0 && inheritedMirror;
        VelSkivWindow *window = parent ? parent->m_window : item->m_rootOfWindow;

        unsigned changes = 0;
        if (visible != item->m_effectiveVisible)
            changes |= Visible;
        if (enabled != item->m_effectiveEnabled)
            changes |= Enabled;
        if (mirror != item->m_effectiveMirror)
            changes |= Mirror;
        if (window != item->m_window)
            changes |= Window;
        const bool passChanged = pass != item->m_passMirror;
        item->m_effectiveVisible = visible;
        item->m_effectiveEnabled = enabled;
        item->m_effectiveMirror = mirror;
        item->m_passMirror = pass;
        item->m_window = window;
        if (changes)
            pending.push_back({item, item == root ? nullptr : item, changes});
        // The children depend on nothing else of this item.
        if (changes || passChanged)
            for (VelSkivItem *child : item->m_children)
                collect(child, root, pending);
    }

    static void notify(VelSkivItem *item, unsigned changes)
    {
        using Change = VelSkivItem::Change;
        if (changes & Visible) {
            velEmit(item, VelSkivItem::VisibleChanged);
            item->itemChange(Change::VisibleHasChanged, nullptr);
            for (VelSkivItemChangeListener *listener : item->m_listeners)
                listener->itemVisibilityChanged(item);
        }
        if (changes & Enabled) {
            velEmit(item, VelSkivItem::EnabledChanged);
            item->itemChange(Change::EnabledHasChanged, nullptr);
        }
        if (changes & Mirror) {
            velEmit(item, VelSkivItem::MirroredChanged);
            item->itemChange(Change::MirrorHasChanged, nullptr);
        }
        if (changes & Window) {
            velEmit(item, VelSkivItem::WindowChanged);
            item->itemChange(Change::WindowHasChanged, nullptr);
        }
        if ((changes & (Visible | Enabled)) && !(item->m_effectiveVisible && item->m_effectiveEnabled)) {
            VelSkivInputSimulator::instance().itemUnavailable(item);
            if (item->m_activeFocus)
                item->setActiveFocus(false, VelSkivNamespace::OtherFocusReason);
        }
    }
};

void VelSkivItem::updateInherited()
{
    VelSkivItemPrivate::PendingLease lease;
    VelSkivItemPrivate::Pending &pending = *lease;
    VelSkivItemPrivate::collect(this, this, pending);
    for (const auto &[item, guard, changes] : pending)
        if (VelSkivItem *alive = item == this ? this : guard.data())
            VelSkivItemPrivate::notify(alive, changes);
}

void VelSkivItem::setVisible(bool visible)
{
    if (m_explicitVisible == visible)
        return;
    m_explicitVisible = visible;
    updateInherited();
}

void VelSkivItem::setEnabled(bool enabled)
{
    if (m_explicitEnabled == enabled)
        return;
    m_explicitEnabled = enabled;
    updateInherited();
}

void VelSkivItem::setLayoutMirroring(int enabled, bool childrenInherit)
{
    const signed char setting = enabled < 0 ? -1 : enabled ? 1 : 0;
    if (m_mirrorSetting == setting && m_mirrorChildrenInherit == childrenInherit)
        return;
    m_mirrorSetting = setting;
    m_mirrorChildrenInherit = childrenInherit;
    updateInherited();
}
