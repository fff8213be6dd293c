/*
 * Defines the destructors of the input event classes here, each as the default.
 */
#include <velk/skiv/input_event.h>

VelSkivInputEvent::~VelSkivInputEvent() = default;
VelSkivWheelEvent::~VelSkivWheelEvent() = default;
VelSkivKeyEvent::~VelSkivKeyEvent() = default;
VelSkivInputMethodEvent::~VelSkivInputMethodEvent() = default;
