/*
 * Publishes a control's running flag to the meta-object system and stores it; the setter hands the
 * field, the new value and the change signal to velUpdateProperty, and nothing here animates or
 * paints in response to the flag.
 */
#include <velk/controls/busy_indicator.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivBusyIndicator::staticMetaObject =
    VelMetaObjectBuilder<VelSkivBusyIndicator>("VelSkivBusyIndicator", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_BUSY_INDICATOR_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("running", &VelSkivBusyIndicator::isRunning, &VelSkivBusyIndicator::setRunning, "runningChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivBusyIndicator, VelSkivControl)

VelSkivBusyIndicator::VelSkivBusyIndicator(VelSkivItem *parent) : VelSkivControl(parent) {}

VelSkivBusyIndicator::~VelSkivBusyIndicator() = default;

void VelSkivBusyIndicator::setRunning(bool running) { velUpdateProperty(this, RunningChanged, m_running, running); }
