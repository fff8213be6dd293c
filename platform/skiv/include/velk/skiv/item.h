#pragma once

#include <string>
#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/morl/list_property.h>
#include <velk/morl/parser_status.h>
#include <velk/skiv/list_types.h>
#include <velk/skiv/namespace.h>
#include <velk/skiv/point.h>

class VelSkivInputEvent;
class VelSkivInputMethodEvent;
class VelSkivKeyEvent;
class VelSkivPointerHandler;
class VelSkivWheelEvent;
class VelSkivItem;
class VelSkivState;
class VelSkivTransition;
class VelSkivWindow;

// Hears of changes of an item it was added to; cheaper than connections for the containers and controls
// that follow their children's size.
class VEL_EXPORT VelSkivItemChangeListener
{
public:
    enum Geometry : unsigned { X = 1, Y = 2, Width = 4, Height = 8, Size = Width | Height };

    virtual ~VelSkivItemChangeListener();
    virtual void itemGeometryChanged(VelSkivItem *item, unsigned changed);
    virtual void itemImplicitSizeChanged(VelSkivItem *item);
    virtual void itemVisibilityChanged(VelSkivItem *item);
    // The item is being destroyed; it forgets the listener right after.
    virtual void itemDestroyed(VelSkivItem *item);
};

// The base of everything a document places on screen.
//
// Geometry: an unset width or height follows the implicit one; a set one stays until reset. Layouts and
// controls place items through the setLayout... functions, which change the value without counting as set by
// the user, so that what a document sets explicitly stays respected.
//
// Tree: `parent` is the visual parent; `children` lists the child items in paint order (z, then the order in
// which they joined). Changing the visual parent emits VelObject's parentChanged, the signal that whatever
// follows an item's ancestry (the style propagation) listens to. An item created as an object child of an
// item, or appended to its `data`, becomes its child item unless it has a visual parent already.
//
// Effective values: `visible` and `enabled` read false under an invisible or disabled ancestor, the layout
// mirroring passes down from LayoutMirroring, and the window is that of the root item; each change is
// notified on every item whose effective value changed, also after reparenting.
//
// Focus: one item of a tree (of a window, or of a root item without one) has active focus; gaining it
// remembers the reason. Input arrives through event() (see VelSkivInputSimulator).
class VEL_EXPORT VelSkivItem : public VelObject, public VelMorlParserStatus
{
    VEL_OBJECT(VelSkivItem)

public:
    enum class Change {
        ParentHasChanged,
        AncestorHasChanged, // an ancestor got another parent (sent to every item below the one that moved)
        ChildAdded,
        ChildRemoved,
        VisibleHasChanged,
        EnabledHasChanged,
        MirrorHasChanged,
        WindowHasChanged,
        ActiveFocusHasChanged,
    };

    explicit VelSkivItem(VelSkivItem *parent = nullptr);
    ~VelSkivItem() override;

    double x() const { return m_x; }
    void setX(double x);
    double y() const { return m_y; }
    void setY(double y);
    double z() const { return m_z; }
    void setZ(double z);
    double width() const { return m_width; }
    void setWidth(double width);
    void resetWidth();
    double height() const { return m_height; }
    void setHeight(double height);
    void resetHeight();
    double implicitWidth() const { return m_implicitWidth; }
    void setImplicitWidth(double width);
    double implicitHeight() const { return m_implicitHeight; }
    void setImplicitHeight(double height);
    void setImplicitSize(double width, double height);
    // Whether the value was set by the user (a document, script, or C++ through the plain setters).
    bool isXSet() const { return m_userSet & VelSkivItemChangeListener::X; }
    bool isYSet() const { return m_userSet & VelSkivItemChangeListener::Y; }
    bool isWidthSet() const { return m_userSet & VelSkivItemChangeListener::Width; }
    bool isHeightSet() const { return m_userSet & VelSkivItemChangeListener::Height; }
    // Whether the width (height) is set, by the user or a layout, rather than following the implicit one.
    bool isWidthValid() const { return m_sizeValid & VelSkivItemChangeListener::Width; }
    bool isHeightValid() const { return m_sizeValid & VelSkivItemChangeListener::Height; }
    void setLayoutX(double x);
    void setLayoutY(double y);
    void setLayoutWidth(double width);
    void setLayoutHeight(double height);

    VelSkivItem *parentItem() const { return m_parentItem; }
    void setParentItem(VelSkivItem *parent);
    const std::vector<VelSkivItem *> &childItems() const { return m_children; }
    // The child items in the order they joined, as layouts place them.
    const std::vector<VelSkivItem *> &childItemsInOrder() const
    {
        return m_childrenInOrder.empty() ? m_children : m_childrenInOrder;
    }
    VelMorlListProperty<VelSkivItem> children() const;
    VelMorlListProperty<VelObject> data() const;
    // Makes an object part of the item: an item becomes a child item, another object a child object unless it
    // has an owner. What appending to `data` does.
    void addData(VelObject *object);
    VelSkivWindow *window() const { return m_window; }

    bool isVisible() const { return m_effectiveVisible; }
    void setVisible(bool visible);
    bool isEnabled() const { return m_effectiveEnabled; }
    void setEnabled(bool enabled);
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    double scale() const { return m_scale; }
    void setScale(double scale);
    bool clip() const { return m_clip; }
    void setClip(bool clip);
    VelMorlListProperty<VelObject> transform() const;

    // Coordinates: a point of this item in its parent's coordinates goes through the `transform` entries in
    // list order, then the scale about the item's centre, then the offset by x and y. The scene is the
    // coordinate space of the root item (a window's content item).
    VelSkivPoint mapToParent(VelSkivPoint point) const;
    VelSkivPoint mapFromParent(VelSkivPoint point) const;
    VelSkivPoint mapToScene(VelSkivPoint point) const;
    VelSkivPoint mapFromScene(VelSkivPoint point) const;
    // A point of this item in the coordinates of other (the scene's when other is null), and back.
    VelSkivPoint mapToItem(const VelSkivItem *other, VelSkivPoint point) const;
    VelSkivPoint mapFromItem(const VelSkivItem *other, VelSkivPoint point) const;
    // Whether a point of the item's own coordinates lies on it: within 0..width and 0..height.
    virtual bool contains(VelSkivPoint point) const;
    // The topmost visible item of this one's subtree that contains a point of this item's coordinates: children
    // before their parent, the last painted first; a clipping item holds nothing outside itself. Null if none.
    VelSkivItem *itemAt(VelSkivPoint point) const;

    // The effective layout mirroring (notified by the signal mirroredChanged).
    bool isMirrored() const { return m_effectiveMirror; }
    // LayoutMirroring of this item: unset (follow the inherited value) or enabled; childrenInherit passes the
    // effective value on to the descendants that set none.
    void setLayoutMirroring(int enabled /* -1 unset, 0, 1 */, bool childrenInherit);

    bool hasFocus() const { return m_focus; }
    void setFocus(bool focus);
    bool hasActiveFocus() const { return m_activeFocus; }
    // Gives the item active focus in its tree (nothing while it is invisible or disabled).
    void forceActiveFocus(int reason);
    void forceActiveFocus();
    // The reason the item last gained active focus (VelSkivNamespace::FocusReason).
    int focusReason() const { return m_focusReason; }
    // The item with active focus in the tree of this one, or null.
    VelSkivItem *activeFocusItemInTree() const;
    // Whether the Tab key stops at the item (activeFocusOnTab, or what a subclass decides).
    bool activeFocusOnTab() const { return m_activeFocusOnTab; }
    void setActiveFocusOnTab(bool active);
    virtual bool isTabStop() const { return m_activeFocusOnTab; }
    // The root of the item's tree (the item itself without a parent item).
    VelSkivItem *rootItem() const;

    // Whether the simulated pointer is over the item (over it or one of its descendants).
    bool isUnderPointer() const { return m_underPointer; }

    const std::string &state() const { return m_state; }
    void setState(const std::string &state);
    VelMorlListProperty<VelSkivState> states() const;
    VelMorlListProperty<VelSkivTransition> transitions() const;
    void addState(VelSkivState *state);
    void addTransition(VelSkivTransition *transition);
    // Picks the first state whose `when` holds; called when one changes.
    void updateAutoState();

    // Asks for updatePolish() before values are next read: a layout gathers the changes of its children
    // this way and places them once per batch. The pending calls run when the outermost engine operation
    // begins and ends (VelMorlEngine::OperationScope: creation, evaluation, clock advance, input action), or
    // by flushPolish().
    void polish();
    bool isPolishPending() const { return m_polishSlot != 0; }
    // Runs the pending updatePolish() calls and those they ask for in turn (a layout in a layout), in
    // rounds; a layout that asks again in every round stops the flush after a warning.
    static void flushPolish();

    void addChangeListener(VelSkivItemChangeListener *listener);
    void removeChangeListener(VelSkivItemChangeListener *listener);
    // The handlers that see the item's pointer events (see VelSkivPointerHandler), which add themselves.
    void addPointerHandler(VelSkivPointerHandler *handler);
    void removePointerHandler(VelSkivPointerHandler *handler);

    // Whether the item sees the pointer events meant for the items below it first (childMouseEventFilter), as
    // a view that takes a drag over from the item it started on does.
    bool filtersChildMouseEvents() const { return m_filtersChildMouseEvents; }
    void setFiltersChildMouseEvents(bool filters) { m_filtersChildMouseEvents = filters; }
    // Whether the press the item holds stays its own: the filtering ancestors no longer see its moves and its
    // release, so none takes the press over (a scroll bar dragged inside the view it scrolls).
    bool keepsMouseGrab() const { return m_keepMouseGrab; }
    void setKeepMouseGrab(bool keep) { m_keepMouseGrab = keep; }

    bool isComponentComplete() const { return m_complete; }
    void classBegin() override;
    void componentComplete() override;

    bool event(VelEvent *event) override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ITEM_SIGNALS(X)                    \
    X(XChanged, xChanged)                           \
    X(YChanged, yChanged)                           \
    X(ZChanged, zChanged)                           \
    X(WidthChanged, widthChanged)                   \
    X(HeightChanged, heightChanged)                 \
    X(ImplicitWidthChanged, implicitWidthChanged)   \
    X(ImplicitHeightChanged, implicitHeightChanged) \
    X(ChildrenChanged, childrenChanged)             \
    X(VisibleChanged, visibleChanged)               \
    X(EnabledChanged, enabledChanged)               \
    X(OpacityChanged, opacityChanged)               \
    X(ScaleChanged, scaleChanged)                   \
    X(ClipChanged, clipChanged)                     \
    X(FocusChanged, focusChanged)                   \
    X(ActiveFocusChanged, activeFocusChanged)       \
    X(StateChanged, stateChanged)                   \
    X(WindowChanged, windowChanged)                 \
    X(MirroredChanged, mirroredChanged)             \
    X(ActiveFocusOnTabChanged, activeFocusOnTabChanged)
    enum Signal { VEL_SKIV_ITEM_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void childEvent(VelChildEvent *event) override;

    // Called after the change; other is the child for ChildAdded/ChildRemoved, the new parent for
    // ParentHasChanged, else null.
    virtual void itemChange(Change change, VelSkivItem *other);
    // changed holds VelSkivItemChangeListener::Geometry bits.
    virtual void geometryChange(unsigned changed);
    virtual void implicitSizeChange();
    // Lays out what polish() was asked for.
    virtual void updatePolish();

    // The input handlers; by default they ignore the event so that it goes on to the parent.
    virtual void hoverEnterEvent(VelSkivInputEvent *event);
    virtual void hoverLeaveEvent(VelSkivInputEvent *event);
    virtual void mousePressEvent(VelSkivInputEvent *event);
    virtual void mouseMoveEvent(VelSkivInputEvent *event);
    virtual void mouseReleaseEvent(VelSkivInputEvent *event);
    virtual void mouseUngrabEvent(VelSkivInputEvent *event);
    virtual void hoverMoveEvent(VelSkivInputEvent *event);
    virtual void wheelEvent(VelSkivWheelEvent *event);
    virtual void keyPressEvent(VelSkivKeyEvent *event);
    virtual void keyReleaseEvent(VelSkivKeyEvent *event);
    virtual void inputMethodEvent(VelSkivInputMethodEvent *event);
    virtual void focusInEvent(VelSkivInputEvent *event);
    virtual void focusOutEvent(VelSkivInputEvent *event);
    // An item that filters child mouse events sees each press, move and release meant for an item of its
    // subtree (child) before that item does, with the position in the child's coordinates. True takes the
    // press over: the child gets MouseUngrab and this item holds the press from then on.
    virtual bool childMouseEventFilter(VelSkivItem *child, VelSkivInputEvent *event);

private:
    friend class VelSkivWindow;
    friend class VelSkivInputSimulator;
    friend struct VelSkivItemPrivate;

    void setGeometryValue(double &field, double value, unsigned bit);
    void applySize(double width, double height, unsigned changed);
    void insertChild(VelSkivItem *child);
    void removeChild(VelSkivItem *child);
    void sortChild(VelSkivItem *child);
    void adoptData();
    void adoptAppended();
    void updateInherited();
    void notifyAncestorChanged();
    void setActiveFocus(bool active, int reason);
    // Takes active focus from this item, or from the item below it that has it, so that focus never stays in
    // a subtree that leaves its tree or goes.
    void dropActiveFocusWithin();
    // On a root item: the item of the tree that has active focus becomes item.
    void holdActiveFocus(VelSkivItem *item);
    void notifyListeners(unsigned changed);
    // Makes m_childrenInOrder hold the joining order before the stacking order departs from it.
    void keepJoiningOrder();
    void forgetPolish();
    void changeState(const std::string &state);
    void passToPointerHandlers(VelSkivInputEvent *event);

    double m_x = 0;
    double m_y = 0;
    double m_z = 0;
    double m_width = 0;
    double m_height = 0;
    double m_implicitWidth = 0;
    double m_implicitHeight = 0;
    double m_opacity = 1;
    double m_scale = 1;
    unsigned m_userSet = 0;   // geometry set by the user
    unsigned m_sizeValid = 0; // width/height set (by anyone) rather than following the implicit size
    VelSkivItem *m_parentItem = nullptr;
    std::vector<VelSkivItem *> m_children;
    // The children in the order they joined; empty while that is also their stacking order (the common case,
    // which then needs no second list).
    std::vector<VelSkivItem *> m_childrenInOrder;
    std::uint64_t m_order = 0;    // among the siblings: the order of joining
    std::size_t m_polishSlot = 0; // 1 + its index in the queue of pending polishes; 0 when none is pending
    std::vector<VelObject *> m_data;
    std::vector<VelObject *> m_transform;
    std::vector<VelSkivState *> m_states;
    std::vector<VelSkivTransition *> m_transitions;
    std::vector<VelSkivItemChangeListener *> m_listeners;
    std::vector<VelSkivPointerHandler *> m_pointerHandlers;
    std::string m_state;
    VelPointer<VelSkivTransition> m_runningTransition;
    VelSkivWindow *m_window = nullptr;
    VelSkivWindow *m_rootOfWindow = nullptr;       // set on a window's content item
    VelPointer<VelSkivItem> m_treeActiveFocusItem; // on a root item without a window
    int m_focusReason = VelSkivNamespace::NoFocusReason;
    signed char m_mirrorSetting = -1;
    bool m_mirrorChildrenInherit = false;
    bool m_explicitVisible = true;
    bool m_explicitEnabled = true;
    bool m_effectiveVisible = true;
    bool m_effectiveEnabled = true;
    bool m_effectiveMirror = false;
    bool m_passMirror = false; // what the children that set no mirroring inherit
    bool m_clip = false;
    bool m_focus = false;
    bool m_activeFocus = false;
    bool m_activeFocusOnTab = false;
    bool m_underPointer = false;
    bool m_filtersChildMouseEvents = false;
    bool m_keepMouseGrab = false;
    bool m_complete = true; // false between classBegin and componentComplete
    bool m_stateFromWhen = false;
};
