#include <velk/skiv/input_event.h>

VelSkivInputEvent::~VelSkivInputEvent() = default;
