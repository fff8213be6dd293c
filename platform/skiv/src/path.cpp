/*
 * Keeps a start point and a list of pieces, and measures along them as straight lines from one
 * piece's end point to the next. A change of the start, of the list or of a piece ends in the
 * Changed signal, which users of the path connect to in order to follow its shape. Connections to
 * the pieces are stored beside the list and have to be kept in step with it.
 */
#include <velk/skiv/path.h>

#include <algorithm>
#include <cmath>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/path_element.h>

const VelMetaObject VelSkivPath::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPath>("VelSkivPath", &VelObject::staticMetaObject)
        .classInfo("DefaultProperty", "pathElements")
        .signals({VEL_SKIV_PATH_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("startX", &VelSkivPath::startX, &VelSkivPath::setStartX, "startXChanged")
        .property("startY", &VelSkivPath::startY, &VelSkivPath::setStartY, "startYChanged")
        .readOnlyProperty("pathElements", &VelSkivPath::pathElements)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPath, VelObject)

namespace {

double between(VelSkivPoint a, VelSkivPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

} // namespace

VelSkivPath::VelSkivPath(VelObject *parent) : VelObject(parent) {}

VelSkivPath::~VelSkivPath()
{
    // The connected lambdas capture this path, so they must not outlive it.
    for (const VelConnection &connection : m_connections)
        VelObject::disconnect(connection);
}

void VelSkivPath::setStart(double &field, double value, int signal)
{
    // Setting the value already held emits neither signal.
    if (velUpdateProperty(this, signal, field, value))
        velEmit(this, Changed);
}

void VelSkivPath::setStartX(double x) { setStart(m_start.x, x, StartXChanged); }

void VelSkivPath::setStartY(double y) { setStart(m_start.y, y, StartYChanged); }

VelMorlListProperty<VelSkivPathElement> VelSkivPath::pathElements() const
{
    auto *self = const_cast<VelSkivPath *>(this);
    // Append and clear need functions of their own, because both must look after m_connections as
    // well as m_elements.
    return VelMorlListProperty<VelSkivPathElement>(self, &self->m_elements,
                                                   {&appendElement, nullptr, nullptr, &clearElements});
}

void VelSkivPath::appendElement(const VelMorlListProperty<VelSkivPathElement> &list, VelSkivPathElement *element)
{
    auto *path = static_cast<VelSkivPath *>(list.owner());
    path->m_elements.push_back(element);
    path->m_connections.push_back(
        VelObject::connect(element, "changed", path, [path](void **) { velEmit(path, Changed); }));
    // A piece destroyed on its own leaves the path.
    path->m_connections.push_back(VelObject::connect(element, "destroyed", path, [path, element](void **) {
        // Erases every occurrence, so a piece appended twice leaves no dangling pointer behind.
        std::erase(path->m_elements, element);
        velEmit(path, Changed);
    }));
    velEmit(path, Changed);
}

void VelSkivPath::clearElements(const VelMorlListProperty<VelSkivPathElement> &list)
{
    auto *path = static_cast<VelSkivPath *>(list.owner());
    // The pieces are forgotten, not destroyed, so a connection left in place would let them go on
    // signalling through this path.
    for (const VelConnection &connection : path->m_connections)
        VelObject::disconnect(connection);
    path->m_connections.clear();
    path->m_elements.clear();
    velEmit(path, Changed);
}

// From (0, 0) through end points (3, 4) and (3, 10) the length is 5 + 6 = 11.
double VelSkivPath::length() const
{
    double total = 0;
    VelSkivPoint from = m_start;
    for (const VelSkivPathElement *element : m_elements) {
        const VelSkivPoint to = element->endPoint();
        total += between(from, to);
        from = to;
    }
    return total;
}

VelSkivPoint VelSkivPath::endPoint() const { return m_elements.empty() ? m_start : m_elements.back()->endPoint(); }

VelSkivPoint VelSkivPath::pointAtDistance(double distance) const
{
    // A negative distance counts as 0.
    double remaining = std::max(distance, 0.0);
    VelSkivPoint from = m_start;
    for (const VelSkivPathElement *element : m_elements) {
        const VelSkivPoint to = element->endPoint();
        const double piece = between(from, to);
        // Pieces without length are skipped, which avoids dividing 0 by 0. On the path of 5 + 6
        // units, distance 8 leaves 3 for the second piece, so t is 0.5 and the point is (3, 7).
        if (remaining <= piece && piece > 0) {
            const double t = remaining / piece;
            return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        }
        remaining -= piece;
        from = to;
    }
    // A distance beyond the end gives the last end point, and an empty path gives its start.
    return from;
}
