#include <velk/controls/drawer.h>

#include <algorithm>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/warning.h>
#include <velk/skiv/namespace.h>
#include <velk/skiv/window.h>

const VelMetaObject VelSkivDrawer::staticMetaObject =
    VelMetaObjectBuilder<VelSkivDrawer>("VelSkivDrawer", &VelSkivPopup::staticMetaObject)
        .signals({VEL_SKIV_DRAWER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("edge", &VelSkivDrawer::edge, &VelSkivDrawer::setEdge, "edgeChanged")
        .property("position", &VelSkivDrawer::position, &VelSkivDrawer::setPosition, "positionChanged")
        .property("dragMargin", &VelSkivDrawer::dragMargin, &VelSkivDrawer::setDragMargin,
                  &VelSkivDrawer::resetDragMargin, "dragMarginChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivDrawer, VelSkivPopup)

namespace {

// How far from its edge of the window a press may start pulling the drawer out.
constexpr double defaultDragMargin = 10;

int positionProperty()
{
    static const int index = VelSkivDrawer::staticMetaObject.indexOfProperty("position");
    return index;
}

} // namespace

VelSkivDrawer::VelSkivDrawer(VelObject *parent)
    : VelSkivPopup(parent), m_edge(VelSkivNamespace::LeftEdge), m_dragMargin(defaultDragMargin)
{
    setModal(true);
    windowChange();
}

VelSkivDrawer::~VelSkivDrawer()
{
    if (m_edgeOverlay)
        m_edgeOverlay->removeClient(this);
}

void VelSkivDrawer::setEdge(int edge)
{
    if (edge != VelSkivNamespace::TopEdge && edge != VelSkivNamespace::LeftEdge &&
        edge != VelSkivNamespace::RightEdge && edge != VelSkivNamespace::BottomEdge) {
        velMorlObjectWarning(this,
                             "edge: " + std::to_string(edge) + " is not an edge; it stays " + std::to_string(m_edge));
        return;
    }
    if (velUpdateProperty(this, EdgeChanged, m_edge, edge) && isVisible())
        placeItem();
}

void VelSkivDrawer::setPosition(double position)
{
    position = std::clamp(position, 0.0, 1.0);
    if (velUpdateProperty(this, PositionChanged, m_position, position) && isVisible())
        placeItem();
}

void VelSkivDrawer::setDragMargin(double margin) { velUpdateProperty(this, DragMarginChanged, m_dragMargin, margin); }

void VelSkivDrawer::resetDragMargin() { setDragMargin(defaultDragMargin); }

bool VelSkivDrawer::isHorizontal() const
{
    return m_edge == VelSkivNamespace::LeftEdge || m_edge == VelSkivNamespace::RightEdge;
}

double VelSkivDrawer::extent() const { return isHorizontal() ? popupItem()->width() : popupItem()->height(); }

VelSkivAnimationActions VelSkivDrawer::transitionActions(bool entering)
{
    return {{this, positionProperty(), VelVariant(entering ? 1.0 : 0.0)}};
}

void VelSkivDrawer::placeItem()
{
    VelSkivOverlay *overlay = m_edgeOverlay.data();
    if (!overlay)
        return;
    VelSkivPopupItem *item = popupItem();
    const double width = overlay->width(), height = overlay->height();
    // Across its edge it spans the window; along it, it keeps its own size.
    if (isHorizontal()) {
        if (!item->isHeightSet())
            item->setLayoutHeight(height);
        if (!item->isWidthSet())
            item->resetWidth();
    } else {
        if (!item->isWidthSet())
            item->setLayoutWidth(width);
        if (!item->isHeightSet())
            item->resetHeight();
    }
    const double out = m_position * extent();
    switch (m_edge) {
    case VelSkivNamespace::LeftEdge:
        item->setLayoutX(out - item->width());
        item->setLayoutY(0);
        break;
    case VelSkivNamespace::RightEdge:
        item->setLayoutX(width - out);
        item->setLayoutY(0);
        break;
    case VelSkivNamespace::TopEdge:
        item->setLayoutX(0);
        item->setLayoutY(out - item->height());
        break;
    default:
        item->setLayoutX(0);
        item->setLayoutY(height - out);
        break;
    }
}

void VelSkivDrawer::windowChange()
{
    VelSkivWindow *window = this->window();
    VelSkivOverlay *overlay = window ? window->overlay() : nullptr;
    if (overlay == m_edgeOverlay.data())
        return;
    if (m_edgeOverlay && !isVisible())
        m_edgeOverlay->removeClient(this);
    m_edgeOverlay = overlay;
    if (overlay && !isVisible())
        overlay->addClient(this);
}

void VelSkivDrawer::leaveOverlay(VelSkivOverlay *overlay)
{
    // Closed, it goes on watching its edge of its window.
    if (overlay != m_edgeOverlay.data())
        VelSkivPopup::leaveOverlay(overlay);
}

bool VelSkivDrawer::isAtEdge(VelSkivPoint at) const
{
    const VelSkivOverlay *overlay = m_edgeOverlay.data();
    switch (m_edge) {
    case VelSkivNamespace::LeftEdge: return at.x <= m_dragMargin;
    case VelSkivNamespace::RightEdge: return at.x >= overlay->width() - m_dragMargin;
    case VelSkivNamespace::TopEdge: return at.y <= m_dragMargin;
    default: return at.y >= overlay->height() - m_dragMargin;
    }
}

bool VelSkivDrawer::overlayPointer(VelSkivInputEvent::Kind kind, VelSkivItem *target, VelSkivPoint scenePosition)
{
    if (isVisible())
        return VelSkivPopup::overlayPointer(kind, target, scenePosition);
    if (kind != VelSkivInputEvent::MousePress || !m_edgeOverlay || !isEnabled() || !isAtEdge(scenePosition))
        return false;
    showOpening();
    beginDrag(scenePosition);
    return true;
}

void VelSkivDrawer::beginDrag(VelSkivPoint scenePosition)
{
    m_dragging = true;
    m_dragStart = scenePosition;
    m_dragStartPosition = m_position;
}

void VelSkivDrawer::drag(VelSkivPoint at)
{
    const double extent = this->extent();
    if (!m_dragging || !(extent > 0))
        return;
    double moved = 0;
    switch (m_edge) {
    case VelSkivNamespace::LeftEdge: moved = at.x - m_dragStart.x; break;
    case VelSkivNamespace::RightEdge: moved = m_dragStart.x - at.x; break;
    case VelSkivNamespace::TopEdge: moved = at.y - m_dragStart.y; break;
    default: moved = m_dragStart.y - at.y; break;
    }
    setPosition(m_dragStartPosition + moved / extent);
}

void VelSkivDrawer::endDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    if (m_position == m_dragStartPosition && state() == State::Open)
        return;
    if (m_position >= 0.5) {
        runTransition(enter(), true);
    } else {
        close();
    }
}

void VelSkivDrawer::overlayDrag(VelSkivPoint scenePosition) { drag(scenePosition); }

void VelSkivDrawer::overlayRelease(VelSkivPoint scenePosition)
{
    drag(scenePosition);
    endDrag();
}

bool VelSkivDrawer::itemPointer(VelSkivInputEvent *event)
{
    switch (event->kind()) {
    case VelSkivInputEvent::MousePress:
        if (state() != State::Open)
            return false;
        beginDrag(event->scenePosition());
        event->accept();
        return true;
    case VelSkivInputEvent::MouseMove: drag(event->scenePosition()); return m_dragging;
    case VelSkivInputEvent::MouseRelease:
        if (!m_dragging)
            return false;
        drag(event->scenePosition());
        endDrag();
        return true;
    default: return false;
    }
}
