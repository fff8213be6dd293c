/*
 * Holds declared children in a content item and signals changes of the content size. The default
 * property is a list, so each declared object goes through appendContent and addContent into the
 * content item's data. m_contentSize calls contentSizeChanged with the bits that changed, which
 * become the width and height signals.
 */
#include <velk/controls/pane.h>

#include <velk/metaobject_builder.h>

#include "part_size_signals.h"

const VelMetaObject VelSkivPane::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPane>("VelSkivPane", &VelSkivControl::staticMetaObject)
        .classInfo("DefaultProperty", "contentData")
        .signals({VEL_SKIV_PANE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("contentWidth", &VelSkivPane::contentWidth, &VelSkivPane::setContentWidth,
                  &VelSkivPane::resetContentWidth, "contentWidthChanged")
        .property("contentHeight", &VelSkivPane::contentHeight, &VelSkivPane::setContentHeight,
                  &VelSkivPane::resetContentHeight, "contentHeightChanged")
        .readOnlyProperty("contentData", &VelSkivPane::contentData)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPane, VelSkivControl)

VelSkivPane::VelSkivPane(VelSkivItem *parent) : VelSkivPane(VelSkivTheme::System, parent) {}

VelSkivPane::VelSkivPane(VelSkivTheme::Scope fontScope, VelSkivItem *parent)
    : VelSkivControl(fontScope, parent), m_contentSize(this, &VelSkivPane::contentSizeChanged)
{
    // The content size follows whichever item is the content item, however it comes or goes.
    static const int signal = VelSkivControl::staticMetaObject.indexOfSignal("contentItemChanged");
    // Connected before the first content item is set below, so that item is followed like a later
    // one.
    m_contentItemChanged = VelObject::connect(this, signal, &VelSkivPane::contentItemChanged, this);
    setContentItem(new VelSkivItem(this));
}

VelSkivPane::~VelSkivPane() { VelObject::disconnect(m_contentItemChanged); }

void VelSkivPane::contentSizeChanged(VelObject *pane, unsigned changed)
{
    auto *self = static_cast<VelSkivPane *>(pane);
    velSkivEmitPartSizeChanges(self, changed, ContentWidthChanged, ContentHeightChanged);
}

void VelSkivPane::contentItemChanged(void *pane, void **) { static_cast<VelSkivPane *>(pane)->followSizedContent(); }

VelMorlListProperty<VelObject> VelSkivPane::contentData() const
{
    // Appending changes the pane although reading the property is const, hence the cast; append is
    // the one operation given to the list.
    return VelMorlListProperty<VelObject>(const_cast<VelSkivPane *>(this), {.append = &VelSkivPane::appendContent});
}

void VelSkivPane::appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object)
{
    static_cast<VelSkivPane *>(list.owner())->addContent(object);
}

void VelSkivPane::addContent(VelObject *object)
{
    // Without a content item the object becomes data of the pane itself instead of being dropped.
    VelSkivItem *content = contentItem();
    (content ? content : this)->addData(object);
}
