/*
 * Extends the frame with a title and a label item, and publishes the label's implicit size.
 * Replacing, resizing or destroying the label leads to updateLabelSize(), which refreshes the
 * stored size and passes on what changed.
 */
#include <velk/controls/group_box.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

#include "part_size_signals.h"

const VelMetaObject VelSkivGroupBox::staticMetaObject =
    VelMetaObjectBuilder<VelSkivGroupBox>("VelSkivGroupBox", &VelSkivFrame::staticMetaObject)
        .signals({VEL_SKIV_GROUP_BOX_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("title", &VelSkivGroupBox::title, &VelSkivGroupBox::setTitle, "titleChanged")
        .property("label", &VelSkivGroupBox::label, &VelSkivGroupBox::setLabel, "labelChanged")
        .readOnlyProperty("implicitLabelWidth", &VelSkivGroupBox::implicitLabelWidth, "implicitLabelWidthChanged")
        .readOnlyProperty("implicitLabelHeight", &VelSkivGroupBox::implicitLabelHeight, "implicitLabelHeightChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivGroupBox, VelSkivFrame)

VelSkivGroupBox::VelSkivGroupBox(VelSkivItem *parent) : VelSkivFrame(VelSkivTheme::Emphasized, parent) {}

VelSkivGroupBox::~VelSkivGroupBox()
{
    // The label can outlive this object and would otherwise notify a listener that is gone.
    if (m_label)
        m_label->removeChangeListener(this);
}

void VelSkivGroupBox::setTitle(const std::string &title) { velUpdateProperty(this, TitleChanged, m_title, title); }

void VelSkivGroupBox::setLabel(VelSkivItem *label)
{
    if (!replacePart(m_label, label))
        return;
    velEmit(this, LabelChanged);
    updateLabelSize();
}

void VelSkivGroupBox::updateLabelSize()
{
    const unsigned changed = m_labelSize.update(m_label);
    velSkivEmitPartSizeChanges(this, changed, ImplicitLabelWidthChanged, ImplicitLabelHeightChanged);
}

void VelSkivGroupBox::itemImplicitSizeChanged(VelSkivItem *item)
{
    VelSkivFrame::itemImplicitSizeChanged(item);
    // Notifications can also concern other items, which are left to the frame.
    if (item == m_label)
        updateLabelSize();
}

void VelSkivGroupBox::itemDestroyed(VelSkivItem *item)
{
    if (item == m_label) {
        // Cleared before the signal, so that handlers do not get an item under destruction and the
        // size update below runs without a label. It also keeps the destructor from touching the
        // item later.
        m_label = nullptr;
        velEmit(this, LabelChanged);
        updateLabelSize();
    }
    VelSkivFrame::itemDestroyed(item);
}
