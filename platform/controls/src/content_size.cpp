/*
 * Works out a content width and height and tells the owner when either changes. Each axis takes
 * the explicit size if there is one, else the measured size, else the implicit size of the content
 * item or of its single child. New sizes and item callbacks lead to update(), which compares the
 * result with the stored size and notifies once for both axes. The content item and the child are
 * watched, not owned, and their pointers are dropped when they are destroyed.
 */
#include <velk/controls/content_size.h>

#include <cmath>
#include <string>

#include <velk/property_update.h>
#include <velk/morl/script_ops.h>
#include <velk/morl/warning.h>

VelSkivContentSize::VelSkivContentSize(VelObject *owner, Notify notify) : m_owner(owner), m_notify(notify) {}

VelSkivContentSize::~VelSkivContentSize()
{
    VelObject::disconnect(m_childrenChanged);
    if (m_content)
        m_content->removeChangeListener(this);
    if (m_child)
        m_child->removeChangeListener(this);
}

void VelSkivContentSize::setWidth(double width) { setExplicit(Horizontal, width); }

void VelSkivContentSize::resetWidth() { setExplicit(Horizontal, std::nullopt); }

void VelSkivContentSize::setHeight(double height) { setExplicit(Vertical, height); }

void VelSkivContentSize::resetHeight() { setExplicit(Vertical, std::nullopt); }

void VelSkivContentSize::setExplicit(Axis axis, std::optional<double> size)
{
    // NaN is turned away before anything is stored, so the earlier explicit size, or its absence,
    // stays and the warning can quote the size in effect.
    if (size && std::isnan(*size)) {
        velMorlObjectWarning(m_owner, std::string(axis == Horizontal ? "contentWidth" : "contentHeight") +
                                          ": NaN is not a number; it stays " + velMorlNumberToString(m_size[axis]));
        return;
    }
    m_explicit[axis] = size;
    update();
}

void VelSkivContentSize::setContentItem(VelSkivItem *item)
{
    if (item == m_content)
        return;
    VelObject::disconnect(m_childrenChanged);
    if (m_content)
        m_content->removeChangeListener(this);
    m_content = item;
    if (item) {
        item->addChangeListener(this);
        static const int signal = VelSkivItem::staticMetaObject.indexOfSignal("childrenChanged");
        m_childrenChanged = VelObject::connect(item, signal, &VelSkivContentSize::childrenChanged, this);
    }
    // This ends in update() even when the child stays the same, so the new content item's implicit
    // size is picked up too.
    followChild();
}

void VelSkivContentSize::setMeasuredSize(double width, double height)
{
    m_measured[Horizontal] = VelSkivPartSize::counted(width);
    m_measured[Vertical] = VelSkivPartSize::counted(height);
    update();
}

void VelSkivContentSize::childrenChanged(void *self, void **)
{
    static_cast<VelSkivContentSize *>(self)->followChild();
}

void VelSkivContentSize::followChild()
{
    // Only a lone child can stand in for the content's size; with none, or with two or more, there
    // is no child to fall back on.
    VelSkivItem *child = m_content && m_content->childItems().size() == 1 ? m_content->childItems().front() : nullptr;
    if (child != m_child) {
        if (m_child)
            m_child->removeChangeListener(this);
        m_child = child;
        if (child)
            child->addChangeListener(this);
    }
    update();
}

void VelSkivContentSize::update()
{
    m_contentImplicit.update(m_content);
    m_childImplicit.update(m_child);
    const double implicit[2] = {m_contentImplicit.width() != 0 ? m_contentImplicit.width() : m_childImplicit.width(),
                                m_contentImplicit.height() != 0 ? m_contentImplicit.height()
                                                                : m_childImplicit.height()};
    unsigned changed = 0;
    static constexpr unsigned bits[2] = {VelSkivPartSize::Width, VelSkivPartSize::Height};
    for (const Axis axis : {Horizontal, Vertical}) {
        // With no explicit or measured width, a content implicit width of 0 and a child's of 120
        // give 120; setWidth(300) then gives 300.
        const double size = m_explicit[axis].value_or(m_measured[axis].value_or(implicit[axis]));
        if (!velSameValue(size, m_size[axis])) {
            m_size[axis] = size;
            changed |= bits[axis];
        }
    }
    if (changed)
        m_notify(m_owner, changed);
}

void VelSkivContentSize::itemImplicitSizeChanged(VelSkivItem *) { update(); }

void VelSkivContentSize::itemDestroyed(VelSkivItem *item)
{
    // A child that goes leaves its parent right after, and the content item's children signal follows then.
    if (item == m_child)
        m_child = nullptr;
    if (item == m_content) {
        VelObject::disconnect(m_childrenChanged);
        if (m_child)
            m_child->removeChangeListener(this);
        m_child = nullptr;
        m_content = nullptr;
    }
    // Runs after the pointers are cleared, so it does not read the implicit size of the dying
    // item.
    update();
}
