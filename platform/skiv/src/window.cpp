/*
 * Ties a tree of items to a window: a content item as the root for ordinary items and an overlay
 * made on demand, both kept at the window's size. Objects declared inside the window collect in
 * m_data until adoptAppended() passes them to the content item, either on completion or when a
 * child is added. The attached object gives other objects a view of the window they are in, and
 * follows an item from one window to another by moving its signal connections.
 */
#include <velk/skiv/window.h>

#include <atomic>
#include <cmath>

#include <velk/log.h>
#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/script_ops.h>
#include <velk/skiv/item.h>
#include <velk/skiv/overlay.h>

const VelMetaObject VelSkivWindow::staticMetaObject =
    VelMetaObjectBuilder<VelSkivWindow>("VelSkivWindow", &VelObject::staticMetaObject)
        .classInfo("DefaultProperty", "data")
        .signals({VEL_SKIV_WINDOW_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("width", &VelSkivWindow::width, &VelSkivWindow::setWidth, "widthChanged")
        .property("height", &VelSkivWindow::height, &VelSkivWindow::setHeight, "heightChanged")
        .property("visible", &VelSkivWindow::isVisible, &VelSkivWindow::setVisible, "visibleChanged")
        .property("title", &VelSkivWindow::title, &VelSkivWindow::setTitle, "titleChanged")
        .property("color", &VelSkivWindow::color, &VelSkivWindow::setColor, "colorChanged")
        .readOnlyProperty("devicePixelRatio", &VelSkivWindow::devicePixelRatio, "devicePixelRatioChanged")
        .readOnlyProperty("contentItem", &VelSkivWindow::contentItem, nullptr, VelMetaProperty::Constant)
        .readOnlyProperty("activeFocusItem", &VelSkivWindow::activeFocusItem, "activeFocusItemChanged")
        .readOnlyProperty("data", &VelSkivWindow::data)
        .build();

VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivWindow, VelObject, VelMorlParserStatus)

namespace {

// Shared by all windows and atomic, so it can be read and set from different threads. Relaxed
// order is enough because no other data is published along with it.
std::atomic<double> defaultRatio{1.0};

// A ratio a window can have: finite and above 0. Warns of any other.
bool isPixelRatio(double ratio)
{
    if (std::isfinite(ratio) && ratio > 0)
        return true;
    velWarning("Window: a device pixel ratio is a finite number above 0, not " + velMorlNumberToString(ratio));
    return false;
}

} // namespace

double VelSkivWindow::defaultDevicePixelRatio() { return defaultRatio.load(std::memory_order_relaxed); }

// A refused ratio leaves the earlier default in place. Windows that already exist keep the ratio
// they copied when they were constructed.
void VelSkivWindow::setDefaultDevicePixelRatio(double ratio)
{
    if (isPixelRatio(ratio))
        defaultRatio.store(ratio, std::memory_order_relaxed);
}

VelSkivWindow::VelSkivWindow(VelObject *parent) : VelObject(parent), m_devicePixelRatio(defaultDevicePixelRatio())
{
    // Assigned to the member before setParent(), so that childEvent() can recognize the content
    // item and does not try to put it inside itself.
    m_contentItem = new VelSkivItem;
    m_contentItem->setObjectName("contentItem");
    m_contentItem->m_rootOfWindow = this;
    m_contentItem->setParent(this);
    // Comes after m_rootOfWindow is set, since that is the value the item has to take its window
    // from.
    m_contentItem->updateInherited();
}

// Created at the first call and then kept. As it may come long after the window was sized, it
// takes over the current width and height here; later changes reach it through setWidth() and
// setHeight().
VelSkivOverlay *VelSkivWindow::overlay()
{
    if (!m_overlay) {
        m_overlay = new VelSkivOverlay;
        m_overlay->setObjectName("overlay");
        m_overlay->m_rootOfWindow = this;
        m_overlay->setParent(this);
        m_overlay->updateInherited();
        m_overlay->setLayoutWidth(m_width);
        m_overlay->setLayoutHeight(m_height);
    }
    return m_overlay;
}

VelSkivWindow::~VelSkivWindow()
{
    // The items outlive the window only as long as the object tree takes to destroy them, but whatever
    // follows their window must not read this one meanwhile.
    m_activeFocusItem = nullptr;
    for (VelSkivItem *root : {m_contentItem, static_cast<VelSkivItem *>(m_overlay)}) {
        // The overlay is null if nobody ever asked for it.
        if (root) {
            root->m_rootOfWindow = nullptr;
            root->updateInherited();
        }
    }
}

VelObject *VelSkivWindow::attachedFactory(VelObject *attachee) { return new VelSkivWindowAttached(attachee); }

// Climbs the object parents to the nearest window or item. An item answers for itself, even with
// null, and the climb ends there; null also results when the chain runs out or `object` is null.
VelSkivWindow *VelSkivWindow::windowOf(const VelObject *object)
{
    for (const VelObject *o = object; o; o = o->parent()) {
        if (auto *window = velobject_cast<VelSkivWindow>(o))
            return const_cast<VelSkivWindow *>(window);
        if (auto *item = velobject_cast<VelSkivItem>(o))
            return item->window();
    }
    return nullptr;
}

// Both roots are resized before the signal, so a handler of widthChanged finds them at the new
// width already.
void VelSkivWindow::setWidth(double width)
{
    if (velSameValue(m_width, width))
        return;
    m_width = width;
    m_contentItem->setLayoutWidth(width);
    if (m_overlay)
        m_overlay->setLayoutWidth(width);
    velEmit(this, WidthChanged);
}

void VelSkivWindow::setHeight(double height)
{
    if (velSameValue(m_height, height))
        return;
    m_height = height;
    m_contentItem->setLayoutHeight(height);
    if (m_overlay)
        m_overlay->setLayoutHeight(height);
    velEmit(this, HeightChanged);
}

void VelSkivWindow::setVisible(bool visible) { velUpdateProperty(this, VisibleChanged, m_visible, visible); }

void VelSkivWindow::setTitle(const std::string &title) { velUpdateProperty(this, TitleChanged, m_title, title); }

void VelSkivWindow::setColor(VelColor color) { velUpdateProperty(this, ColorChanged, m_color, color); }

// An unusable ratio is warned of and otherwise ignored, so m_devicePixelRatio stays finite and
// above 0.
void VelSkivWindow::setDevicePixelRatio(double ratio)
{
    if (isPixelRatio(ratio))
        velUpdateProperty(this, DevicePixelRatioChanged, m_devicePixelRatio, ratio);
}

// The list is only a waiting place: once adoptAppended() has run, it is empty again and the
// objects are with the content item.
VelMorlListProperty<VelObject> VelSkivWindow::data() const
{
    auto *self = const_cast<VelSkivWindow *>(this);
    return VelMorlListProperty<VelObject>(self, &self->m_data);
}

void VelSkivWindow::adoptAppended()
{
    // Swapped out first, because addData() may add children and so lead back here through
    // childEvent(). The nested call then finds m_data empty, and the loop's own list is not
    // changed under it.
    std::vector<VelObject *> appended;
    appended.swap(m_data);
    for (VelObject *object : appended)
        m_contentItem->addData(object);
}

void VelSkivWindow::childEvent(VelChildEvent *event)
{
    if (event->type() == VelEvent::ChildAdded) {
        auto *item = velobject_cast<VelSkivItem>(event->child());
        // An item whose object parent is the window but which has no parent item would belong to
        // no item tree, so it goes under the content item. One that already has a parent item
        // keeps it, and the two roots are left alone.
        if (item && item != m_contentItem && item != m_overlay && !item->parentItem())
            item->setParentItem(m_contentItem);
        // Hands over objects that were appended to the list before this child arrived.
        if (!m_data.empty())
            adoptAppended();
    }
    VelObject::childEvent(event);
}

void VelSkivWindow::classBegin() {}

void VelSkivWindow::componentComplete() { adoptAppended(); }

void VelSkivWindow::setActiveFocusItem(VelSkivItem *item)
{
    if (m_activeFocusItem.data() == item)
        return;
    m_activeFocusItem = item;
    velEmit(this, ActiveFocusItemChanged);
}

// --- the attached object ---

const VelMetaObject VelSkivWindowAttached::staticMetaObject =
    VelMetaObjectBuilder<VelSkivWindowAttached>("VelSkivWindowAttached", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_WINDOW_ATTACHED_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("window", &VelSkivWindowAttached::window, "windowChanged")
        .readOnlyProperty("width", &VelSkivWindowAttached::width, "widthChanged")
        .readOnlyProperty("height", &VelSkivWindowAttached::height, "heightChanged")
        .readOnlyProperty("activeFocusItem", &VelSkivWindowAttached::activeFocusItem, "activeFocusItemChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivWindowAttached, VelObject)

VelSkivWindowAttached::VelSkivWindowAttached(VelObject *attachee) : VelObject(attachee), m_attachee(attachee)
{
    // Only an item reports a change of window. For any other attachee the window is looked up
    // once, by the follow() call below.
    if (auto *item = velobject_cast<VelSkivItem>(attachee)) {
        static const int windowChanged = VelSkivItem::staticMetaObject.indexOfSignal("windowChanged");
        VelObject::connect(item, windowChanged, this, [this](void **) { follow(); });
    }
    follow();
}

VelSkivWindowAttached::~VelSkivWindowAttached() = default;

double VelSkivWindowAttached::width() const { return m_window ? m_window->width() : 0; }

double VelSkivWindowAttached::height() const { return m_window ? m_window->height() : 0; }

VelSkivItem *VelSkivWindowAttached::activeFocusItem() const { return m_window ? m_window->activeFocusItem() : nullptr; }

// Moves from the old window to the new one, either of which may be null; a null window reads as
// width 0, height 0 and no focus item.
void VelSkivWindowAttached::follow()
{
    VelSkivWindow *window = VelSkivWindow::windowOf(m_attachee);
    if (window == m_window.data())
        return;
    // The old values have to be read before m_window changes, since the getters go through it.
    const double oldWidth = width();
    const double oldHeight = height();
    VelSkivItem *oldFocus = activeFocusItem();
    // Without this, the former window's changes would still be emitted as if they were the new
    // one's.
    for (const VelConnection &c : m_windowConnections)
        VelObject::disconnect(c);
    m_windowConnections.clear();
    m_window = window;
    if (window) {
        // Connects a signal of the window to the attached object's own signal, so its properties
        // notify while the window stays the same.
        const auto forward = [this, window](const char *signal, Signal own) {
            const int index = VelSkivWindow::staticMetaObject.indexOfSignal(signal);
            m_windowConnections.push_back(
                VelObject::connect(window, index, this, [this, own](void **) { velEmit(this, own); }));
        };
        forward("widthChanged", WidthChanged);
        forward("heightChanged", HeightChanged);
        forward("activeFocusItemChanged", ActiveFocusItemChanged);
    }
    velEmit(this, WindowChanged);
    // Beyond windowChanged, only what really differs is announced: going from an 800 by 600 window
    // to one of 800 by 480 emits heightChanged but not widthChanged. By now m_window is the new
    // window, so handlers read its values.
    if (width() != oldWidth)
        velEmit(this, WidthChanged);
    if (height() != oldHeight)
        velEmit(this, HeightChanged);
    if (activeFocusItem() != oldFocus)
        velEmit(this, ActiveFocusItemChanged);
}
