/*
 * Extends the text item with a background that follows the label's size, a link colour and the
 * background's implicit size as read-only properties. The label registers itself as change
 * listener on the background, and those callbacks keep the layout and the implicit sizes current.
 * Registration has to be undone whenever the background is swapped or the label goes away.
 */
#include <velk/controls/label.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/controls/part_size.h>
#include <velk/controls/theme.h>

const VelMetaObject VelSkivLabel::staticMetaObject =
    VelMetaObjectBuilder<VelSkivLabel>("VelSkivLabel", &VelSkivText::staticMetaObject)
        .signals({VEL_SKIV_LABEL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("background", &VelSkivLabel::background, &VelSkivLabel::setBackground, "backgroundChanged")
        .readOnlyProperty("implicitBackgroundWidth", &VelSkivLabel::implicitBackgroundWidth,
                          "implicitBackgroundWidthChanged")
        .readOnlyProperty("implicitBackgroundHeight", &VelSkivLabel::implicitBackgroundHeight,
                          "implicitBackgroundHeightChanged")
        .property("linkColor", &VelSkivLabel::linkColor, &VelSkivLabel::setLinkColor, "linkColorChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivLabel, VelSkivText)

VelSkivLabel::VelSkivLabel(VelSkivItem *parent) : VelSkivText(parent)
{
    setFont(VelSkivTheme::instance()->font(VelSkivTheme::Label));
}

VelSkivLabel::~VelSkivLabel()
{
    // The background may outlive the label, so it must not keep a listener pointer to it.
    if (m_background)
        m_background->removeChangeListener(this);
}

void VelSkivLabel::setBackground(VelSkivItem *item)
{
    if (item == m_background)
        return;
    // The old background is detached but not deleted. Its parent is cleared only if it is still
    // this label, so an item already moved elsewhere keeps its new parent.
    if (VelSkivItem *old = m_background) {
        old->removeChangeListener(this);
        if (old->parentItem() == this)
            old->setParentItem(nullptr);
    }
    m_background = item;
    // A z of 0 counts as not told, so a background explicitly given 0 also ends up at -1.
    if (item) {
        item->addChangeListener(this);
        // Behind the text unless told otherwise.
        if (item->z() == 0)
            item->setZ(-1);
        item->setParentItem(this);
        layoutBackground();
    }
    velEmit(this, BackgroundChanged);
    updateImplicitBackgroundSize();
}

void VelSkivLabel::setLinkColor(VelColor color) { velUpdateProperty(this, LinkColorChanged, m_linkColor, color); }

void VelSkivLabel::layoutBackground()
{
    VelSkivItem *item = m_background;
    if (!item)
        return;
    // Each of the four values is filled in on its own. In a 120 by 30 label, a background with its
    // width set to 80 keeps 80 and takes the height 30.
    if (!item->isXSet())
        item->setLayoutX(0);
    if (!item->isYSet())
        item->setLayoutY(0);
    if (!item->isWidthSet())
        item->setLayoutWidth(width());
    if (!item->isHeightSet())
        item->setLayoutHeight(height());
}

void VelSkivLabel::updateImplicitBackgroundSize()
{
    VelSkivPartSize size;
    size.update(m_background);
    velUpdateProperty(this, ImplicitBackgroundWidthChanged, m_implicitBackgroundWidth, size.width());
    velUpdateProperty(this, ImplicitBackgroundHeightChanged, m_implicitBackgroundHeight, size.height());
}

void VelSkivLabel::geometryChange(unsigned changed)
{
    VelSkivText::geometryChange(changed);
    if (changed & Size)
        layoutBackground();
}

// The argument is not needed, since the sizes are read again from m_background.
void VelSkivLabel::itemImplicitSizeChanged(VelSkivItem *) { updateImplicitBackgroundSize(); }

void VelSkivLabel::itemDestroyed(VelSkivItem *item)
{
    if (item != m_background)
        return;
    // The pointer is cleared before the signal and the size update, so neither handlers nor the
    // update reach the dying item.
    m_background = nullptr;
    velEmit(this, BackgroundChanged);
    updateImplicitBackgroundSize();
}
