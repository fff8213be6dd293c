#pragma once

#include <optional>

#include <memory>

#include <velk/font.h>
#include <velk/object.h>
#include <velk/morl/list_property.h>
#include <velk/morl/parser_status.h>
#include <velk/skiv/animation.h>
#include <velk/skiv/overlay.h>
#include <velk/controls/popup_item.h>

class VelMorlComponent;
class VelSkivOverlayAttached;
class VelSkivTransition;

// The relayed signals of the popup: the same names as those of its item, whose signals the popup repeats.
#define VEL_SKIV_POPUP_ITEM_SIGNALS(X)                                  \
    VEL_SKIV_PADDING_SIGNALS(X)                                         \
    X(WidthChanged, widthChanged)                                       \
    X(HeightChanged, heightChanged)                                     \
    X(ZChanged, zChanged)                                               \
    X(ImplicitWidthChanged, implicitWidthChanged)                       \
    X(ImplicitHeightChanged, implicitHeightChanged)                     \
    X(OpacityChanged, opacityChanged)                                   \
    X(ScaleChanged, scaleChanged)                                       \
    X(EnabledChanged, enabledChanged)                                   \
    X(MirroredChanged, mirroredChanged)                                 \
    X(SpacingChanged, spacingChanged)                                   \
    X(AvailableWidthChanged, availableWidthChanged)                     \
    X(AvailableHeightChanged, availableHeightChanged)                   \
    X(ContentItemChanged, contentItemChanged)                           \
    X(BackgroundChanged, backgroundChanged)                             \
    X(ImplicitContentWidthChanged, implicitContentWidthChanged)         \
    X(ImplicitContentHeightChanged, implicitContentHeightChanged)       \
    X(ImplicitBackgroundWidthChanged, implicitBackgroundWidthChanged)   \
    X(ImplicitBackgroundHeightChanged, implicitBackgroundHeightChanged) \
    X(ContentWidthChanged, contentWidthChanged)                         \
    X(ContentHeightChanged, contentHeightChanged)                       \
    X(FontChanged, fontChanged)

// A value of the popup that its item holds.
#define VEL_SKIV_POPUP_FORWARD(Type, get, set, reset) \
    Type get() const { return m_item->get(); }        \
    void set(Type value) { m_item->set(value); }      \
    void reset() { m_item->reset(); }

// The popup template (`Popup`): a box shown above everything else of its window while open. The popup is not
// an item: its item (popupItem, a pane) holds its content, background and paddings, and lies in the window's
// overlay while the popup is open, at x and y of the popup's parent item (the item it is declared in, the
// content item when that is a window), kept
// `margins` away from the window's edges when margins is 0 or more. Its width and height follow its implicit
// size until set.
//
// open() places the item in the overlay, with a dimmer under it from the attached Overlay's components (the
// modal one for a modal popup, else the modeless one when it dims), and runs `enter`; `opened` holds once that
// has run. close() runs `exit`, after which the item and the dimmer leave the overlay and `visible` goes false.
// While open, presses and releases elsewhere and the Escape key close it as `closePolicy` says, and a modal
// popup keeps presses from what lies below.
class VEL_EXPORT VelSkivPopup : public VelObject, public VelMorlParserStatus, protected VelSkivOverlayClient
{
    VEL_OBJECT(VelSkivPopup)

public:
    enum ClosePolicyFlag {
        NoAutoClose = 0x00,
        CloseOnPressOutside = 0x01,
        CloseOnPressOutsideParent = 0x02,
        CloseOnReleaseOutside = 0x04,
        CloseOnReleaseOutsideParent = 0x08,
        CloseOnEscape = 0x10,
    };

    explicit VelSkivPopup(VelObject *parent = nullptr);
    ~VelSkivPopup() override;

    VelSkivPopupItem *popupItem() const { return m_item; }
    VelSkivItem *parentItem() const { return m_parentItem; }
    void setParentItem(VelSkivItem *parent);
    // The window of the parent item, or null.
    VelSkivWindow *window() const;

    double x() const { return m_x; }
    void setX(double x);
    double y() const { return m_y; }
    void setY(double y);
    VEL_SKIV_POPUP_FORWARD(double, width, setWidth, resetWidth)
    VEL_SKIV_POPUP_FORWARD(double, height, setHeight, resetHeight)
    double z() const { return m_item->z(); }
    void setZ(double z) { m_item->setZ(z); }
    double implicitWidth() const { return m_item->implicitWidth(); }
    void setImplicitWidth(double width) { m_item->setImplicitWidth(width); }
    double implicitHeight() const { return m_item->implicitHeight(); }
    void setImplicitHeight(double height) { m_item->setImplicitHeight(height); }
    double margins() const { return m_margins; }
    void setMargins(double margins);
    void resetMargins() { setMargins(-1); }
    // The margin at the top (bottom) edge: margins unless set on its own; resetting follows margins again.
    double topMargin() const { return m_topMargin.value_or(m_margins); }
    void setTopMargin(double margin);
    void resetTopMargin();
    double bottomMargin() const { return m_bottomMargin.value_or(m_margins); }
    void setBottomMargin(double margin);
    void resetBottomMargin();

    VEL_SKIV_POPUP_FORWARD(double, padding, setPadding, resetPadding)
    VEL_SKIV_POPUP_FORWARD(double, horizontalPadding, setHorizontalPadding, resetHorizontalPadding)
    VEL_SKIV_POPUP_FORWARD(double, verticalPadding, setVerticalPadding, resetVerticalPadding)
    VEL_SKIV_POPUP_FORWARD(double, topPadding, setTopPadding, resetTopPadding)
    VEL_SKIV_POPUP_FORWARD(double, leftPadding, setLeftPadding, resetLeftPadding)
    VEL_SKIV_POPUP_FORWARD(double, rightPadding, setRightPadding, resetRightPadding)
    VEL_SKIV_POPUP_FORWARD(double, bottomPadding, setBottomPadding, resetBottomPadding)
    VEL_SKIV_POPUP_FORWARD(double, topInset, setTopInset, resetTopInset)
    VEL_SKIV_POPUP_FORWARD(double, leftInset, setLeftInset, resetLeftInset)
    VEL_SKIV_POPUP_FORWARD(double, rightInset, setRightInset, resetRightInset)
    VEL_SKIV_POPUP_FORWARD(double, bottomInset, setBottomInset, resetBottomInset)
    VEL_SKIV_POPUP_FORWARD(double, spacing, setSpacing, resetSpacing)
    VEL_SKIV_POPUP_FORWARD(double, contentWidth, setContentWidth, resetContentWidth)
    VEL_SKIV_POPUP_FORWARD(double, contentHeight, setContentHeight, resetContentHeight)
    VEL_SKIV_POPUP_FORWARD(VelFont, font, setFont, resetFont)
    double availableWidth() const { return m_item->availableWidth(); }
    double availableHeight() const { return m_item->availableHeight(); }
    VelSkivItem *contentItem() const { return m_item->contentItem(); }
    void setContentItem(VelSkivItem *item) { m_item->setContentItem(item); }
    VelSkivItem *background() const { return m_item->background(); }
    void setBackground(VelSkivItem *item) { m_item->setBackground(item); }
    double implicitContentWidth() const { return m_item->implicitContentWidth(); }
    double implicitContentHeight() const { return m_item->implicitContentHeight(); }
    double implicitBackgroundWidth() const { return m_item->implicitBackgroundWidth(); }
    double implicitBackgroundHeight() const { return m_item->implicitBackgroundHeight(); }
    double opacity() const { return m_item->opacity(); }
    void setOpacity(double opacity) { m_item->setOpacity(opacity); }
    double scale() const { return m_item->scale(); }
    void setScale(double scale) { m_item->setScale(scale); }
    bool isEnabled() const { return m_item->isEnabled(); }
    void setEnabled(bool enabled) { m_item->setEnabled(enabled); }
    bool isMirrored() const { return m_item->isMirrored(); }
    // What a document declares inside the popup goes to its content.
    VelMorlListProperty<VelObject> contentData() const;

    bool isVisible() const { return m_state != State::Closed; }
    void setVisible(bool visible);
    bool isOpened() const { return m_state == State::Open; }
    bool isModal() const { return m_modal; }
    void setModal(bool modal);
    bool dim() const { return m_dim; }
    void setDim(bool dim);
    int closePolicy() const { return m_closePolicy; }
    void setClosePolicy(int policy);
    VelSkivTransition *enter() const;
    void setEnter(VelSkivTransition *transition);
    VelSkivTransition *exit() const;
    void setExit(VelSkivTransition *transition);

    // Does nothing while the popup is open or opening; warns, at the popup, when its parent item is in no
    // window.
    virtual void open();
    // Does nothing while the popup is closed or closing.
    virtual void close();

    void classBegin() override;
    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_POPUP_SIGNALS(X)               \
    VEL_SKIV_POPUP_ITEM_SIGNALS(X)              \
    X(XChanged, xChanged)                       \
    X(YChanged, yChanged)                       \
    X(MarginsChanged, marginsChanged)           \
    X(TopMarginChanged, topMarginChanged)       \
    X(BottomMarginChanged, bottomMarginChanged) \
    X(VisibleChanged, visibleChanged)           \
    X(OpenedChanged, openedChanged)             \
    X(ModalChanged, modalChanged)               \
    X(DimChanged, dimChanged)                   \
    X(ClosePolicyChanged, closePolicyChanged)   \
    X(EnterChanged, enterChanged)               \
    X(ExitChanged, exitChanged)                 \
    X(WindowChanged, windowChanged)             \
    X(AboutToShow, aboutToShow)                 \
    X(AboutToHide, aboutToHide)                 \
    X(Closed, closed)
    enum Signal { VEL_SKIV_POPUP_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    enum class State { Closed, Opening, Open, Closing };
    State state() const { return m_state; }

    // What enter (entering) or exit runs towards; a popup changes nothing of its own.
    virtual VelSkivAnimationActions transitionActions(bool entering);
    // Places the item in the overlay; a popup that places itself otherwise (a drawer at its edge) overrides it.
    virtual void placeItem();
    // Places the parts in the item, whenever its size or paddings change: the content item as a pane places
    // it; a popup with more parts (a dialog's header and footer) places those too.
    virtual void layoutContent();
    // Input of the item itself (a drawer is dragged by it); the item ignores what this does not take.
    virtual bool itemPointer(VelSkivInputEvent *event);
    // The parent item moved to another window, or to none.
    virtual void windowChange();
    // The popup closed: it stops seeing the input of its overlay (a drawer keeps watching its edge).
    virtual void leaveOverlay(VelSkivOverlay *overlay);
    // Places the item in the overlay, with its dimmer, and shows the popup as opening, without a transition.
    void showOpening();
    // Runs enter (entering) or exit, and ends the opening or closing once it has run.
    void runTransition(VelSkivTransition *transition, bool entering);
    void finishTransition();

    bool overlayPointer(VelSkivInputEvent::Kind kind, VelSkivItem *target, VelSkivPoint scenePosition) override;
    bool overlayKey(int key) override;

private:
    friend class VelSkivPopupItem;
    friend class VelSkivOverlayAttached;

    class Watch;

    // The item the popup is declared in (a window stands for its content item), or null.
    VelSkivItem *declaringItem() const;
    // Makes parent the parent item, without counting it as set.
    void placeIn(VelSkivItem *parent);
    // Sets or (nullopt) resets a side's margin, notifying when the margin it gives changed.
    void changeMargin(std::optional<double> &side, std::optional<double> margin, int signal);
    void setState(State state);
    void show();
    void finishClose();
    void createDimmer();
    void destroyDimmer();
    void followParentItem();
    bool closesFor(int policy, int parentPolicy, VelSkivItem *target) const;
    static bool isWithin(const VelSkivItem *item, const VelSkivItem *ancestor);
    static void appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object);
    static void transitionRunningChanged(void *popup, void **args);

    VelSkivPopupItem *m_item;
    VelSkivItem *m_parentItem = nullptr;
    VelPointer<VelSkivOverlay> m_overlay; // while open
    VelPointer<VelSkivItem> m_dimmer;
    VelPointer<VelSkivOverlayAttached> m_overlayAttached;
    VelPointer<VelSkivTransition> m_enter;
    VelPointer<VelSkivTransition> m_exit;
    VelPointer<VelSkivTransition> m_running;
    VelConnection m_runningChanged;
    std::unique_ptr<Watch> m_watch;
    double m_x = 0;
    double m_y = 0;
    double m_margins = -1;
    std::optional<double> m_topMargin;
    std::optional<double> m_bottomMargin;
    int m_closePolicy = CloseOnEscape | CloseOnPressOutside;
    State m_state = State::Closed;
    bool m_modal = false;
    bool m_dim = false;
    bool m_parentItemSet = false; // by a document or a script, rather than by where the popup is declared
    bool m_complete = true;
    bool m_openWhenComplete = false;
};
