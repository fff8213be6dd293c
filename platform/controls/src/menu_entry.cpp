/*
 * Holds what entries of menus and menu bars share: a highlight, a triggered signal and activation
 * by key. Mouse and keyboard both end in a click, which clickDone() turns into the signal followed
 * by the subclass's triggerDone().
 */
#include <velk/controls/menu_entry.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>

const VelMetaObject VelSkivMenuEntry::staticMetaObject =
    VelMetaObjectBuilder<VelSkivMenuEntry>("VelSkivMenuEntry", &VelSkivAbstractButton::staticMetaObject)
        .signals({VEL_SKIV_MENU_ENTRY_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("highlighted", &VelSkivMenuEntry::isHighlighted, &VelSkivMenuEntry::setHighlighted,
                  "highlightedChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivMenuEntry, VelSkivAbstractButton)

VelSkivMenuEntry::VelSkivMenuEntry(VelSkivTheme::Scope fontScope, VelSkivItem *parent)
    : VelSkivAbstractButton(fontScope, parent)
{}

VelSkivMenuEntry::~VelSkivMenuEntry() = default;

void VelSkivMenuEntry::setHighlighted(bool highlighted)
{
    velUpdateProperty(this, HighlightedChanged, m_highlighted, highlighted);
}

void VelSkivMenuEntry::clickDone()
{
    // The signal must come first: the menu bar positions the menu in its handler, and
    // triggerDone() then opens it.
    velEmit(this, Triggered);
    triggerDone();
}

void VelSkivMenuEntry::hoverEnterEvent(VelSkivInputEvent *event)
{
    // The base class updates the hover state that isHovered() reads next.
    VelSkivAbstractButton::hoverEnterEvent(event);
    if (highlightsOnHover() && isHovered())
        setHighlighted(true);
}

void VelSkivMenuEntry::hoverLeaveEvent(VelSkivInputEvent *event)
{
    VelSkivAbstractButton::hoverLeaveEvent(event);
    if (highlightsOnHover())
        setHighlighted(false);
}

void VelSkivMenuEntry::keyPressEvent(VelSkivKeyEvent *event)
{
    switch (event->key()) {
    case VelSkivNamespace::Key_Return:
    case VelSkivNamespace::Key_Enter:
    case VelSkivNamespace::Key_Space: click(); break;
    // Other keys are marked as ignored, and the early return keeps them from being accepted below.
    default: event->ignore(); return;
    }
    event->accept();
}
