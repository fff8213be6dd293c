/*
 * Shows an item in the overlay of the window its parent item is in, and takes it out again. The
 * state runs Closed, Opening, Open, Closing and back to Closed; open() and close() start a step
 * and finishTransition ends it, at once when there is no transition to run. Outside Closed, the
 * item, the dimmer and the client entry lie in the overlay. Watch reports changes of the parent
 * item and the overlay, which lead to placeItem or followParentItem. overlayPointer and overlayKey
 * apply the close policy.
 */
#include <velk/controls/popup.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/component.h>
#include <velk/morl/warning.h>
#include <velk/skiv/namespace.h>
#include <velk/skiv/transition.h>
#include <velk/skiv/window.h>
#include <velk/controls/overlay_attached.h>

// The `parent` property is the parent item, not the VelObject parent. popupItem is constant and
// needs no signal, as the constructor makes the item once.
const VelMetaObject VelSkivPopup::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPopup>("VelSkivPopup", &VelObject::staticMetaObject)
        .classInfo("DefaultProperty", "contentData")
        .signals({VEL_SKIV_POPUP_SIGNALS(VEL_SIGNAL_ENTRY)})
        .enumeration("ClosePolicyFlag", {{"NoAutoClose", NoAutoClose},
                                         {"CloseOnPressOutside", CloseOnPressOutside},
                                         {"CloseOnPressOutsideParent", CloseOnPressOutsideParent},
                                         {"CloseOnReleaseOutside", CloseOnReleaseOutside},
                                         {"CloseOnReleaseOutsideParent", CloseOnReleaseOutsideParent},
                                         {"CloseOnEscape", CloseOnEscape}})
        .property("parent", &VelSkivPopup::parentItem, &VelSkivPopup::setParentItem, "parentChanged")
        .readOnlyProperty("popupItem", &VelSkivPopup::popupItem, nullptr, VelMetaProperty::Constant)
        .property("x", &VelSkivPopup::x, &VelSkivPopup::setX, "xChanged")
        .property("y", &VelSkivPopup::y, &VelSkivPopup::setY, "yChanged")
        .property("z", &VelSkivPopup::z, &VelSkivPopup::setZ, "zChanged")
        .property("width", &VelSkivPopup::width, &VelSkivPopup::setWidth, &VelSkivPopup::resetWidth, "widthChanged")
        .property("height", &VelSkivPopup::height, &VelSkivPopup::setHeight, &VelSkivPopup::resetHeight,
                  "heightChanged")
        .property("implicitWidth", &VelSkivPopup::implicitWidth, &VelSkivPopup::setImplicitWidth,
                  "implicitWidthChanged")
        .property("implicitHeight", &VelSkivPopup::implicitHeight, &VelSkivPopup::setImplicitHeight,
                  "implicitHeightChanged")
        .property("margins", &VelSkivPopup::margins, &VelSkivPopup::setMargins, &VelSkivPopup::resetMargins,
                  "marginsChanged")
        .property("topMargin", &VelSkivPopup::topMargin, &VelSkivPopup::setTopMargin, &VelSkivPopup::resetTopMargin,
                  "topMarginChanged")
        .property("bottomMargin", &VelSkivPopup::bottomMargin, &VelSkivPopup::setBottomMargin,
                  &VelSkivPopup::resetBottomMargin, "bottomMarginChanged")
        .property("padding", &VelSkivPopup::padding, &VelSkivPopup::setPadding, &VelSkivPopup::resetPadding,
                  "paddingChanged")
        .property("horizontalPadding", &VelSkivPopup::horizontalPadding, &VelSkivPopup::setHorizontalPadding,
                  &VelSkivPopup::resetHorizontalPadding, "horizontalPaddingChanged")
        .property("verticalPadding", &VelSkivPopup::verticalPadding, &VelSkivPopup::setVerticalPadding,
                  &VelSkivPopup::resetVerticalPadding, "verticalPaddingChanged")
        .property("topPadding", &VelSkivPopup::topPadding, &VelSkivPopup::setTopPadding, &VelSkivPopup::resetTopPadding,
                  "topPaddingChanged")
        .property("leftPadding", &VelSkivPopup::leftPadding, &VelSkivPopup::setLeftPadding,
                  &VelSkivPopup::resetLeftPadding, "leftPaddingChanged")
        .property("rightPadding", &VelSkivPopup::rightPadding, &VelSkivPopup::setRightPadding,
                  &VelSkivPopup::resetRightPadding, "rightPaddingChanged")
        .property("bottomPadding", &VelSkivPopup::bottomPadding, &VelSkivPopup::setBottomPadding,
                  &VelSkivPopup::resetBottomPadding, "bottomPaddingChanged")
        .property("topInset", &VelSkivPopup::topInset, &VelSkivPopup::setTopInset, &VelSkivPopup::resetTopInset,
                  "topInsetChanged")
        .property("leftInset", &VelSkivPopup::leftInset, &VelSkivPopup::setLeftInset, &VelSkivPopup::resetLeftInset,
                  "leftInsetChanged")
        .property("rightInset", &VelSkivPopup::rightInset, &VelSkivPopup::setRightInset, &VelSkivPopup::resetRightInset,
                  "rightInsetChanged")
        .property("bottomInset", &VelSkivPopup::bottomInset, &VelSkivPopup::setBottomInset,
                  &VelSkivPopup::resetBottomInset, "bottomInsetChanged")
        .property("spacing", &VelSkivPopup::spacing, &VelSkivPopup::setSpacing, &VelSkivPopup::resetSpacing,
                  "spacingChanged")
        .readOnlyProperty("availableWidth", &VelSkivPopup::availableWidth, "availableWidthChanged")
        .readOnlyProperty("availableHeight", &VelSkivPopup::availableHeight, "availableHeightChanged")
        .property("contentWidth", &VelSkivPopup::contentWidth, &VelSkivPopup::setContentWidth,
                  &VelSkivPopup::resetContentWidth, "contentWidthChanged")
        .property("contentHeight", &VelSkivPopup::contentHeight, &VelSkivPopup::setContentHeight,
                  &VelSkivPopup::resetContentHeight, "contentHeightChanged")
        .property("contentItem", &VelSkivPopup::contentItem, &VelSkivPopup::setContentItem, "contentItemChanged")
        .property("background", &VelSkivPopup::background, &VelSkivPopup::setBackground, "backgroundChanged")
        .readOnlyProperty("implicitContentWidth", &VelSkivPopup::implicitContentWidth, "implicitContentWidthChanged")
        .readOnlyProperty("implicitContentHeight", &VelSkivPopup::implicitContentHeight, "implicitContentHeightChanged")
        .readOnlyProperty("implicitBackgroundWidth", &VelSkivPopup::implicitBackgroundWidth,
                          "implicitBackgroundWidthChanged")
        .readOnlyProperty("implicitBackgroundHeight", &VelSkivPopup::implicitBackgroundHeight,
                          "implicitBackgroundHeightChanged")
        .readOnlyProperty("contentData", &VelSkivPopup::contentData)
        .property("font", &VelSkivPopup::font, &VelSkivPopup::setFont, &VelSkivPopup::resetFont, "fontChanged")
        .property("opacity", &VelSkivPopup::opacity, &VelSkivPopup::setOpacity, "opacityChanged")
        .property("scale", &VelSkivPopup::scale, &VelSkivPopup::setScale, "scaleChanged")
        .property("enabled", &VelSkivPopup::isEnabled, &VelSkivPopup::setEnabled, "enabledChanged")
        .readOnlyProperty("mirrored", &VelSkivPopup::isMirrored, "mirroredChanged")
        .property("visible", &VelSkivPopup::isVisible, &VelSkivPopup::setVisible, "visibleChanged")
        .readOnlyProperty("opened", &VelSkivPopup::isOpened, "openedChanged")
        .property("modal", &VelSkivPopup::isModal, &VelSkivPopup::setModal, "modalChanged")
        .property("dim", &VelSkivPopup::dim, &VelSkivPopup::setDim, "dimChanged")
        .property("closePolicy", &VelSkivPopup::closePolicy, &VelSkivPopup::setClosePolicy, "closePolicyChanged")
        .property("enter", &VelSkivPopup::enter, &VelSkivPopup::setEnter, "enterChanged")
        .property("exit", &VelSkivPopup::exit, &VelSkivPopup::setExit, "exitChanged")
        .method("open", &VelSkivPopup::open)
        .method("close", &VelSkivPopup::close)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPopup, VelObject, VelMorlParserStatus)

// Follows the parent item (its place and its window) and the overlay the popup lies in.
class VelSkivPopup::Watch : private VelSkivItemChangeListener
{
public:
    explicit Watch(VelSkivPopup *popup) : m_popup(popup) {}
    // Passing null removes the listeners and the connection, so neither item can call into a
    // deleted Watch.
    ~Watch() override
    {
        watchParent(nullptr);
        watchOverlay(nullptr);
    }
    VEL_DISABLE_COPY(Watch)

    void watchParent(VelSkivItem *parent)
    {
        if (m_parent) {
            m_parent->removeChangeListener(this);
            VelObject::disconnect(m_windowChanged);
        }
        m_parent = parent;
        if (parent) {
            parent->addChangeListener(this);
            static const int signal = VelSkivItem::staticMetaObject.indexOfSignal("windowChanged");
            m_windowChanged = VelObject::connect(parent, signal, &Watch::parentWindowChanged, this);
        }
    }
    void watchOverlay(VelSkivItem *overlay)
    {
        if (m_overlay)
            m_overlay->removeChangeListener(this);
        m_overlay = overlay;
        if (overlay)
            overlay->addChangeListener(this);
    }

private:
    static void parentWindowChanged(void *watch, void **) { static_cast<Watch *>(watch)->m_popup->followParentItem(); }

    void itemGeometryChanged(VelSkivItem *item, unsigned) override
    {
        // The dimmer covers the whole overlay, so it takes each new size of it; a change of the
        // parent item only moves the popup.
        if (item == m_overlay && m_popup->m_dimmer) {
            m_popup->m_dimmer->setLayoutWidth(item->width());
            m_popup->m_dimmer->setLayoutHeight(item->height());
        }
        // Either item can shift the popup: the parent carries it along, and the overlay's size
        // sets the limits for the margins.
        if (m_popup->isVisible())
            m_popup->placeItem();
    }
    void itemDestroyed(VelSkivItem *item) override
    {
        // The item is going away, so the pointers to it are dropped without removing the listener;
        // followParentItem then finds no window and closes a shown popup at once.
        if (item == m_parent) {
            m_parent = nullptr;
            VelObject::disconnect(m_windowChanged);
            m_popup->m_parentItem = nullptr;
            m_popup->followParentItem();
        } else if (item == m_overlay) {
            m_overlay = nullptr;
        }
    }

    VelSkivPopup *m_popup;
    VelSkivItem *m_parent = nullptr;
    VelSkivItem *m_overlay = nullptr;
    VelConnection m_windowChanged;
};

VelSkivPopup::VelSkivPopup(VelObject *parent)
    : VelObject(parent), m_item(new VelSkivPopupItem(this)), m_watch(std::make_unique<Watch>(this))
{
    // The popup repeats its item's notifications of the values it holds for it.
    static const char *const relayed[] = {
#define VEL_SKIV_POPUP_RELAYED_NAME(Enumerator, name) #name,
        VEL_SKIV_POPUP_ITEM_SIGNALS(VEL_SKIV_POPUP_RELAYED_NAME)
#undef VEL_SKIV_POPUP_RELAYED_NAME
    };
    const VelMetaObject *itemMeta = &VelSkivPopupItem::staticMetaObject;
    // The position in the list is used as the popup's own signal number, so its Signal values must
    // begin with these names in this order.
    for (int own = 0; own < int(std::size(relayed)); ++own)
        VelObject::connect(m_item, itemMeta->indexOfSignal(relayed[own]), this,
                           [this, own](void **) { velEmit(this, own); });
    // A first choice from where the popup is declared; componentComplete repeats it unless a
    // parent item was set.
    placeIn(declaringItem());
}

// Directly in a window this is the window's content item, inside an item that item, and anywhere
// else null.
VelSkivItem *VelSkivPopup::declaringItem() const
{
    if (auto *window = velobject_cast<VelSkivWindow>(parent()))
        return window->contentItem();
    return velobject_cast<VelSkivItem>(parent());
}

VelSkivPopup::~VelSkivPopup()
{
    // What the popup placed in the overlay goes with it.
    VelObject::disconnect(m_runningChanged);
    if (m_state != State::Closed) {
        destroyDimmer();
        m_item->setParentItem(nullptr);
        if (m_overlay)
            m_overlay->removeClient(this);
    }
    m_watch.reset();
}

VelSkivWindow *VelSkivPopup::window() const { return m_parentItem ? m_parentItem->window() : nullptr; }

void VelSkivPopup::setParentItem(VelSkivItem *parent)
{
    // Remembered even for null or for the same item, so componentComplete does not put the
    // declaring item in its place.
    m_parentItemSet = true;
    placeIn(parent);
}

void VelSkivPopup::placeIn(VelSkivItem *parent)
{
    if (parent == m_parentItem)
        return;
    m_parentItem = parent;
    m_watch->watchParent(parent);
    // `parent` reuses the notification of VelObject, which is not among this class's own signals,
    // so it is raised through its index there.
    static const int parentChanged = VelObject::staticMetaObject.indexOfSignal("parentChanged");
    void *args[] = {nullptr};
    VelMetaObject::activate(this, parentChanged, args);
    followParentItem();
}

void VelSkivPopup::followParentItem()
{
    velEmit(this, WindowChanged);
    windowChange();
    if (m_state == State::Closed)
        return;
    VelSkivWindow *now = window();
    if (!now) {
        // Nowhere to show any more: closed at once.
        if (m_running)
            m_running->stop();
        finishClose();
        return;
    }
    // Another window means another overlay: the client entry, the dimmer and the item all move,
    // the dimmer before the item so that it stays below.
    if (now->overlay() != m_overlay.data()) {
        if (m_overlay)
            m_overlay->removeClient(this);
        m_overlay = now->overlay();
        m_watch->watchOverlay(m_overlay.data());
        if (m_dimmer) {
            m_dimmer->setParentItem(m_overlay.data());
            m_dimmer->setLayoutWidth(m_overlay->width());
            m_dimmer->setLayoutHeight(m_overlay->height());
        }
        m_item->setParentItem(m_overlay.data());
        m_overlay->addClient(this);
    }
    // Also needed within the same window, as the new parent item gives x and y another origin.
    placeItem();
}

void VelSkivPopup::setX(double x)
{
    if (velUpdateProperty(this, XChanged, m_x, x) && m_state != State::Closed)
        placeItem();
}

void VelSkivPopup::setY(double y)
{
    if (velUpdateProperty(this, YChanged, m_y, y) && m_state != State::Closed)
        placeItem();
}

void VelSkivPopup::setMargins(double margins)
{
    // The sides are compared by their effective values, so a side with a margin of its own sends
    // no signal here.
    const double before[] = {topMargin(), bottomMargin()};
    if (!velUpdateProperty(this, MarginsChanged, m_margins, margins))
        return;
    if (topMargin() != before[0])
        velEmit(this, TopMarginChanged);
    if (bottomMargin() != before[1])
        velEmit(this, BottomMarginChanged);
    if (m_state != State::Closed)
        placeItem();
}

// Sets one side's own margin or, with nullopt, clears it so that the side falls back to m_margins.
// With margins at 8, setting a side to 8 sends no signal but is stored, so the side stays at 8
// when margins later becomes 20.
void VelSkivPopup::changeMargin(std::optional<double> &side, std::optional<double> margin, int signal)
{
    const double before = side.value_or(m_margins);
    side = margin;
    if (side.value_or(m_margins) == before)
        return;
    velEmit(this, signal);
    if (m_state != State::Closed)
        placeItem();
}

void VelSkivPopup::setTopMargin(double margin) { changeMargin(m_topMargin, margin, TopMarginChanged); }

void VelSkivPopup::resetTopMargin() { changeMargin(m_topMargin, std::nullopt, TopMarginChanged); }

void VelSkivPopup::setBottomMargin(double margin) { changeMargin(m_bottomMargin, margin, BottomMarginChanged); }

void VelSkivPopup::resetBottomMargin() { changeMargin(m_bottomMargin, std::nullopt, BottomMarginChanged); }

void VelSkivPopup::placeItem()
{
    if (!m_overlay || !m_parentItem)
        return;
    // The x and y are in the parent item's coordinates. With an overlay 400 wide, margins of 10
    // and an item 100 wide, a mapped x of 350 becomes 290; an item 500 wide gives -110 and then
    // 10.
    VelSkivPoint at = m_parentItem->mapToItem(m_overlay.data(), {m_x, m_y});
    // Within the window, margins away from its edges; from the left (top) edge when it does not fit. A
    // negative margin leaves that edge free.
    if (m_margins >= 0)
        at.x = std::max(m_margins, std::min(at.x, m_overlay->width() - m_item->width() - m_margins));
    const double top = topMargin();
    const double bottom = bottomMargin();
    // The bottom is applied first and the top last, so the top wins when both cannot be kept: an
    // overlay 300 high, an item of 350 and margins of 10 give at most -60 and then 10.
    if (bottom >= 0)
        at.y = std::min(at.y, m_overlay->height() - m_item->height() - bottom);
    if (top >= 0)
        at.y = std::max(top, at.y);
    m_item->setLayoutX(at.x);
    m_item->setLayoutY(at.y);
}

VelMorlListProperty<VelObject> VelSkivPopup::contentData() const
{
    return VelMorlListProperty<VelObject>(const_cast<VelSkivPopup *>(this), {.append = &VelSkivPopup::appendContent});
}

void VelSkivPopup::appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object)
{
    auto *popup = static_cast<VelSkivPopup *>(list.owner());
    // Handed on to the list of the popup's item, so declared children appear inside what is shown.
    popup->m_item->contentData().append(object);
}

void VelSkivPopup::setVisible(bool visible)
{
    if (visible)
        open();
    else
        close();
}

// A dimmer already shown is not exchanged, since createDimmer reads this on showing;
// overlayPointer reads it on each event.
void VelSkivPopup::setModal(bool modal) { velUpdateProperty(this, ModalChanged, m_modal, modal); }

void VelSkivPopup::setDim(bool dim) { velUpdateProperty(this, DimChanged, m_dim, dim); }

void VelSkivPopup::setClosePolicy(int policy) { velUpdateProperty(this, ClosePolicyChanged, m_closePolicy, policy); }

VelSkivTransition *VelSkivPopup::enter() const { return m_enter.data(); }

void VelSkivPopup::setEnter(VelSkivTransition *transition)
{
    if (m_enter.data() == transition)
        return;
    m_enter = transition;
    velEmit(this, EnterChanged);
}

VelSkivTransition *VelSkivPopup::exit() const { return m_exit.data(); }

void VelSkivPopup::setExit(VelSkivTransition *transition)
{
    if (m_exit.data() == transition)
        return;
    m_exit = transition;
    velEmit(this, ExitChanged);
}

// From here to componentComplete, open() only notes the request.
void VelSkivPopup::classBegin() { m_complete = false; }

void VelSkivPopup::componentComplete()
{
    m_complete = true;
    // Asked again because the VelObject parent may have changed since construction; with the same
    // item as before, placeIn does nothing.
    if (!m_parentItemSet)
        placeIn(declaringItem());
    if (m_openWhenComplete) {
        m_openWhenComplete = false;
        open();
    }
}

// Visible and opened are read before and after the change, so a step that leaves one of them as it
// was sends no signal for it, and handlers already read the new state.
void VelSkivPopup::setState(State state)
{
    const bool wasVisible = isVisible();
    const bool wasOpened = isOpened();
    m_state = state;
    if (isVisible() != wasVisible)
        velEmit(this, VisibleChanged);
    if (isOpened() != wasOpened)
        velEmit(this, OpenedChanged);
}

void VelSkivPopup::open()
{
    if (!m_complete) {
        // `visible: true` in a document: shown once its parent item is known.
        m_openWhenComplete = true;
        return;
    }
    if (m_state == State::Open || m_state == State::Opening)
        return;
    if (m_state == State::Closing) {
        // Back the way it came, from where the exit left it.
        if (m_running)
            m_running->stop();
        setState(State::Opening);
        runTransition(m_enter.data(), true);
        return;
    }
    VelSkivWindow *window = this->window();
    // The state stays Closed and the request is not kept, so the caller has to open again once
    // there is a window.
    if (!window) {
        velMorlObjectWarning(this, "cannot open the popup: its parent item is in no window");
        return;
    }
    showOpening();
    runTransition(m_enter.data(), true);
}

// Puts a closed popup into the overlay and into Opening without starting a transition, which
// open() does next. Does nothing from another state or without a window.
void VelSkivPopup::showOpening()
{
    VelSkivWindow *window = this->window();
    if (m_state != State::Closed || !window)
        return;
    // Sent while nothing is shown, so a handler can still set the position, the margins or the
    // dimmer's components and show() uses them.
    velEmit(this, AboutToShow);
    m_overlay = window->overlay();
    m_watch->watchOverlay(m_overlay.data());
    show();
    // Set after show(), so handlers of the visible change find the item already in the overlay and
    // placed.
    setState(State::Opening);
}

void VelSkivPopup::show()
{
    createDimmer();
    m_item->setParentItem(m_overlay.data());
    m_overlay->addClient(this);
    placeItem();
}

void VelSkivPopup::close()
{
    if (m_state == State::Closed || m_state == State::Closing)
        return;
    if (m_running)
        m_running->stop();
    // Sent before the state changes and before the exit transition starts, so handlers find the
    // popup still in the overlay.
    velEmit(this, AboutToHide);
    setState(State::Closing);
    runTransition(m_exit.data(), false);
}

// No animated values here; what this returns is run with the transition or written directly by
// runTransition.
VelSkivAnimationActions VelSkivPopup::transitionActions(bool) { return {}; }

// Runs the transition with the actions or, without an enabled one, writes each action's end value
// at once. Both ways lead to finishTransition, so the popup arrives in the same state.
void VelSkivPopup::runTransition(VelSkivTransition *transition, bool entering)
{
    // The link to an earlier transition is cut, so its end cannot finish the step that starts now.
    VelObject::disconnect(m_runningChanged);
    m_running = nullptr;
    const VelSkivAnimationActions actions = transitionActions(entering);
    if (transition && transition->isEnabled()) {
        // Handlers reached from run() may delete the popup, so the guard is checked before a
        // member is read again.
        const VelPointer<VelSkivPopup> guard(this);
        // Set and connected before run(), since the transition may already end inside it.
        m_running = transition;
        static const int signal = VelSkivTransition::staticMetaObject.indexOfSignal("runningChanged");
        m_runningChanged = VelObject::connect(transition, signal, &VelSkivPopup::transitionRunningChanged, this);
        transition->run(actions);
        // Covers a transition that is over without having reported it. If transitionRunningChanged
        // already finished the step, m_running is null and it is not finished twice.
        if (guard && m_running && !transition->isRunning())
            finishTransition();
        return;
    }
    for (const VelSkivAnimationAction &action : actions)
        action.target->effectiveMetaObject()->property(action.propertyIndex).write(action.target, action.to);
    finishTransition();
}

void VelSkivPopup::transitionRunningChanged(void *popup, void **)
{
    auto *self = static_cast<VelSkivPopup *>(popup);
    // The signal also comes when the transition starts; only the stop counts.
    if (self->m_running && !self->m_running->isRunning())
        self->finishTransition();
}

void VelSkivPopup::finishTransition()
{
    VelObject::disconnect(m_runningChanged);
    // Cleared before the state changes, so a handler that opens or closes the popup again starts
    // with no transition noted.
    m_running = nullptr;
    if (m_state == State::Opening)
        setState(State::Open);
    else if (m_state == State::Closing)
        finishClose();
}

// Undoes show() and lets go of the overlay before it signals, so a handler of Closed that calls
// open() meets a popup that lies nowhere and can be shown afresh.
void VelSkivPopup::finishClose()
{
    destroyDimmer();
    m_item->setParentItem(nullptr);
    if (m_overlay)
        leaveOverlay(m_overlay.data());
    m_overlay = nullptr;
    m_watch->watchOverlay(nullptr);
    setState(State::Closed);
    velEmit(this, Closed);
}

void VelSkivPopup::createDimmer()
{
    VelMorlComponent *component = nullptr;
    // Modal takes precedence: m_dim counts only for a popup that is not modal. Without an attached
    // object or a component there is no dimmer, and the popup opens all the same.
    if (m_overlayAttached)
        component = m_modal ? m_overlayAttached->modal() : m_dim ? m_overlayAttached->modeless() : nullptr;
    if (!component)
        return;
    VelObject *object = component->create(this);
    auto *dimmer = velobject_cast<VelSkivItem>(object);
    // Null here means a failed creation or an object that is no item; deleting null does nothing,
    // so both share this path.
    if (!dimmer) {
        velMorlObjectWarning(this, object ? "a dimmer must be an item" : "cannot create the dimmer");
        delete object;
        return;
    }
    // Under the popup's item: it joins the overlay first.
    m_dimmer = dimmer;
    // With the same z as the popup's item, the order of joining the overlay decides which lies on
    // top.
    dimmer->setZ(m_item->z());
    dimmer->setParentItem(m_overlay.data());
    dimmer->setLayoutWidth(m_overlay->width());
    dimmer->setLayoutHeight(m_overlay->height());
}

void VelSkivPopup::destroyDimmer()
{
    if (VelSkivItem *dimmer = m_dimmer.data()) {
        // Cleared before the delete, so code that runs during it finds no dimmer to resize.
        m_dimmer = nullptr;
        delete dimmer;
    }
}

// An item counts as within itself; a null item or ancestor gives false.
bool VelSkivPopup::isWithin(const VelSkivItem *item, const VelSkivItem *ancestor)
{
    for (; item && ancestor; item = item->parentItem())
        if (item == ancestor)
            return true;
    return false;
}

// The first flag closes for a target anywhere outside the popup, the second only when it is also
// outside the parent item. A press on a button that is the parent item closes with
// CloseOnPressOutside but not with CloseOnPressOutsideParent alone; a null target counts as
// outside both.
bool VelSkivPopup::closesFor(int policy, int parentPolicy, VelSkivItem *target) const
{
    return (m_closePolicy & policy) || ((m_closePolicy & parentPolicy) && !isWithin(target, m_parentItem));
}

bool VelSkivPopup::overlayPointer(VelSkivInputEvent::Kind kind, VelSkivItem *target, VelSkivPoint)
{
    // What happens inside the popup's item never closes it from here, and a popup that is closing
    // no longer blocks a press.
    if (m_state == State::Closing || m_state == State::Closed || isWithin(target, m_item))
        return false;
    const bool press = kind == VelSkivInputEvent::MousePress;
    if (press ? closesFor(CloseOnPressOutside, CloseOnPressOutsideParent, target)
              : closesFor(CloseOnReleaseOutside, CloseOnReleaseOutsideParent, target)) {
        // Whether it blocks what lies below is decided as it was opened.
        const bool modal = m_modal;
        // Handlers that run during this may change m_modal, hence the copy.
        close();
        return press && modal;
    }
    // A modal popup that stays open still blocks a press outside it; a release is let through.
    return press && m_modal;
}

bool VelSkivPopup::overlayKey(int key)
{
    // While the popup is closing, Escape is not taken a second time and is left for others.
    if (key != VelSkivNamespace::Key_Escape || !(m_closePolicy & CloseOnEscape) ||
        (m_state != State::Open && m_state != State::Opening))
        return false;
    close();
    return true;
}

void VelSkivPopup::layoutContent() { m_item->layoutPaneContent(); }

bool VelSkivPopup::itemPointer(VelSkivInputEvent *) { return false; }

// Called by followParentItem on each change of parent item or window, also while the popup is
// closed; there is nothing to do here.
void VelSkivPopup::windowChange() {}

// finishClose comes through here, while the destructor and a change of window remove the client
// directly.
void VelSkivPopup::leaveOverlay(VelSkivOverlay *overlay) { overlay->removeClient(this); }
