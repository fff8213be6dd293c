#include <velk/skiv/tap_handler.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>

const VelMetaObject VelSkivTapHandler::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTapHandler>("VelSkivTapHandler", &VelSkivPointerHandler::staticMetaObject)
        .signals({VEL_SKIV_TAP_HANDLER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("pressed", &VelSkivTapHandler::isPressed, "pressedChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTapHandler, VelSkivPointerHandler)

VelSkivTapHandler::VelSkivTapHandler(VelObject *parent) : VelSkivPointerHandler(parent) {}

VelSkivTapHandler::~VelSkivTapHandler() = default;

bool VelSkivTapHandler::pointerEvent(VelSkivInputEvent *event)
{
    switch (event->kind()) {
    case VelSkivInputEvent::MousePress: setPressed(true); return true;
    case VelSkivInputEvent::MouseRelease:
        if (m_pressed) {
            setPressed(false);
            if (event->isInside())
                velEmit(this, Tapped);
        }
        return false;
    case VelSkivInputEvent::MouseUngrab: setPressed(false); return false;
    default: return false;
    }
}

// A press held on the item it worked on is not one on the new item.
void VelSkivTapHandler::parentItemChanged() { setPressed(false); }

void VelSkivTapHandler::setPressed(bool pressed) { velUpdateProperty(this, PressedChanged, m_pressed, pressed); }
