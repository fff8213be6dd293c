/*
 * Ties one scroll control to one flickable for a single orientation and keeps it along the view's
 * right or bottom edge. Setting a control unhooks the previous one, then wires the new one to the
 * view and places it. Later size changes of either item place it again, and the destruction of
 * either one ends the tie.
 */
#include <velk/controls/scroll_attachment.h>

#include <velk/skiv/flickable.h>
#include <velk/controls/scroll_control.h>

VelSkivScrollAttachment::VelSkivScrollAttachment(VelObject *attachee, VelSkivNamespace::Orientation orientation)
    : m_view(velobject_cast<VelSkivFlickable>(attachee)), m_orientation(orientation)
{}

// Going through setControl takes this listener off both items, which would otherwise keep a
// pointer to it.
VelSkivScrollAttachment::~VelSkivScrollAttachment() { setControl(nullptr); }

VelSkivScrollControl *VelSkivScrollAttachment::control() const { return m_control.data(); }

bool VelSkivScrollAttachment::setControl(VelSkivScrollControl *control)
{
    VelSkivScrollControl *before = m_control.data();
    if (control == before)
        return false;
    if (before) {
        // Has to run while m_control still names the old control, because listen() reads both
        // items from the members.
        listen(false);
        // The control may have been given to another view in the meantime; that tie is left alone.
        if (before->view() == m_view.data())
            before->setView(nullptr);
    }
    m_control = control;
    VelSkivFlickable *view = m_view.data();
    // Without a view the control is still kept and reported as changed, but nothing is wired.
    if (!control || !view)
        return true;
    control->setOrientation(m_orientation);
    if (!control->parentItem())
        control->setParentItem(view);
    control->setView(view);
    listen(true);
    place();
    return true;
}

void VelSkivScrollAttachment::listen(bool on)
{
    VelSkivFlickable *view = m_view.data();
    VelSkivScrollControl *control = m_control.data();
    if (!view || !control)
        return;
    for (VelSkivItem *item : {static_cast<VelSkivItem *>(view), static_cast<VelSkivItem *>(control)}) {
        if (on)
            item->addChangeListener(this);
        else
            item->removeChangeListener(this);
    }
}

void VelSkivScrollAttachment::place()
{
    VelSkivFlickable *view = m_view.data();
    VelSkivScrollControl *control = m_control.data();
    // Only the view's own coordinates say where its edges are.
    if (!view || !control || control->parentItem() != view)
        return;
    if (m_orientation == VelSkivNamespace::Vertical) {
        // Coordinates reported as set are kept and the rest computed: a bar 10 wide in a view 200
        // wide lands at x = 190.
        if (!control->isXSet())
            control->setLayoutX(view->width() - control->width());
        if (!control->isYSet())
            control->setLayoutY(0);
        if (!control->isHeightSet())
            control->setLayoutHeight(view->height());
    } else {
        if (!control->isXSet())
            control->setLayoutX(0);
        if (!control->isYSet())
            control->setLayoutY(view->height() - control->height());
        if (!control->isWidthSet())
            control->setLayoutWidth(view->width());
    }
}

void VelSkivScrollAttachment::itemGeometryChanged(VelSkivItem *, unsigned changed)
{
    // The control's own size counts too, since its thickness enters the offset from the right or
    // bottom edge.
    if (changed & Size)
        place();
}

void VelSkivScrollAttachment::itemDestroyed(VelSkivItem *item)
{
    // The other item forgets this listener; the destroyed one does so itself.
    VelSkivItem *other = item == m_view.data() ? static_cast<VelSkivItem *>(m_control.data()) : m_view.data();
    if (other)
        other->removeChangeListener(this);
    if (item == m_view.data())
        m_view = nullptr;
    else
        m_control = nullptr;
}
