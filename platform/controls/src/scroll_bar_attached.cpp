/*
 * Exposes the two attached controls as scroll bars, storing them through the base class and
 * casting them back when they are read.
 */
#include <velk/controls/scroll_bar_attached.h>

#include <velk/metaobject_builder.h>
#include <velk/controls/scroll_bar.h>

// Declares no signals of its own: the change signals named here belong to the base class, which
// emits them from setControl.
const VelMetaObject VelSkivScrollBarAttached::staticMetaObject =
    VelMetaObjectBuilder<VelSkivScrollBarAttached>("VelSkivScrollBarAttached", &VelSkivScrollAttached::staticMetaObject)
        .property("vertical", &VelSkivScrollBarAttached::vertical, &VelSkivScrollBarAttached::setVertical,
                  "verticalChanged")
        .property("horizontal", &VelSkivScrollBarAttached::horizontal, &VelSkivScrollBarAttached::setHorizontal,
                  "horizontalChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivScrollBarAttached, VelSkivScrollAttached)

VelSkivScrollBarAttached::VelSkivScrollBarAttached(VelObject *attachee) : VelSkivScrollAttached(attachee) {}

VelSkivScrollBarAttached::~VelSkivScrollBarAttached() = default;

VelObject *VelSkivScrollBarAttached::create(VelObject *attachee) { return new VelSkivScrollBarAttached(attachee); }

VelSkivScrollBar *VelSkivScrollBarAttached::vertical() const
{
    // The cast checks nothing. It holds as long as this slot is filled through setVertical, which
    // accepts scroll bars only; putting another kind of control there through setControl would
    // break it. Null stays null.
    return static_cast<VelSkivScrollBar *>(control(VelSkivNamespace::Vertical));
}

void VelSkivScrollBarAttached::setVertical(VelSkivScrollBar *bar) { setControl(VelSkivNamespace::Vertical, bar); }

VelSkivScrollBar *VelSkivScrollBarAttached::horizontal() const
{
    return static_cast<VelSkivScrollBar *>(control(VelSkivNamespace::Horizontal));
}

void VelSkivScrollBarAttached::setHorizontal(VelSkivScrollBar *bar) { setControl(VelSkivNamespace::Horizontal, bar); }
