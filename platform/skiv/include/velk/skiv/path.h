#pragma once

#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/morl/list_property.h>
#include <velk/skiv/list_types.h>
#include <velk/skiv/point.h>

class VelSkivPathElement;

// The line a PathView places its items along: from (startX, startY) through the end point of each of its
// `pathElements` (the default property) in turn. Points along it are found by length; `changed` is emitted
// whenever its shape changes, by the start or by a piece.
class VEL_EXPORT VelSkivPath : public VelObject
{
    VEL_OBJECT(VelSkivPath)

public:
    explicit VelSkivPath(VelObject *parent = nullptr);
    ~VelSkivPath() override;

    double startX() const { return m_start.x; }
    void setStartX(double x);
    double startY() const { return m_start.y; }
    void setStartY(double y);
    VelMorlListProperty<VelSkivPathElement> pathElements() const;

    double length() const;
    // The point at fraction (0 to 1, clamped) of the length; the start on a path of no length.
    VelSkivPoint pointAt(double fraction) const { return pointAtDistance(fraction * length()); }
    // The point that far along the path from its start (clamped to the path).
    VelSkivPoint pointAtDistance(double distance) const;
    // The end of the last piece, or the start without one.
    VelSkivPoint endPoint() const;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_PATH_SIGNALS(X)    \
    X(StartXChanged, startXChanged) \
    X(StartYChanged, startYChanged) \
    X(Changed, changed)
    enum Signal { VEL_SKIV_PATH_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    static void appendElement(const VelMorlListProperty<VelSkivPathElement> &list, VelSkivPathElement *element);
    static void clearElements(const VelMorlListProperty<VelSkivPathElement> &list);
    void setStart(double &field, double value, int signal);

    VelSkivPoint m_start;
    std::vector<VelSkivPathElement *> m_elements;
    std::vector<VelConnection> m_connections;
};
