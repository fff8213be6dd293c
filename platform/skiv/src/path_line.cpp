/*
 * Registers a path piece with writable x and y coordinates, each with a change signal of its own.
 * Both setters hand the field, its signal and the new value to updateShape(), so either coordinate
 * changes by the same route.
 */
#include <velk/skiv/path_line.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivPathLine::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPathLine>("VelSkivPathLine", &VelSkivPathElement::staticMetaObject)
        .signals({VEL_SKIV_PATH_LINE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("x", &VelSkivPathLine::x, &VelSkivPathLine::setX, "xChanged")
        .property("y", &VelSkivPathLine::y, &VelSkivPathLine::setY, "yChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPathLine, VelSkivPathElement)

VelSkivPathLine::VelSkivPathLine(VelObject *parent) : VelSkivPathElement(parent) {}

VelSkivPathLine::~VelSkivPathLine() = default;

void VelSkivPathLine::setX(double x) { updateShape(this, XChanged, m_x, x); }

void VelSkivPathLine::setY(double y) { updateShape(this, YChanged, m_y, y); }
