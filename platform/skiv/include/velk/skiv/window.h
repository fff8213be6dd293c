#pragma once

#include <string>
#include <vector>

#include <velk/color.h>
#include <velk/global.h>
#include <velk/object.h>
#include <velk/morl/list_property.h>
#include <velk/morl/parser_status.h>
#include <velk/skiv/list_types.h>

class VelSkivItem;
class VelSkivOverlay;

// A top-level window (`Window` of VelkSkiv.Window). It is not an item: its items live in its content item,
// which it sizes to the window and which has no parent item; above it lies the overlay, sized alike, that
// holds the open popups. The window holds the item of its trees that has active focus.
class VEL_EXPORT VelSkivWindow : public VelObject, public VelMorlParserStatus
{
    VEL_OBJECT(VelSkivWindow)

public:
    explicit VelSkivWindow(VelObject *parent = nullptr);
    ~VelSkivWindow() override;

    // The attached `Window` object of an item (or any object).
    static VelObject *attachedFactory(VelObject *attachee);
    // The window an object belongs to: an item's window, the window itself, or null.
    static VelSkivWindow *windowOf(const VelObject *object);

    double width() const { return m_width; }
    void setWidth(double width);
    double height() const { return m_height; }
    void setHeight(double height);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    const std::string &title() const { return m_title; }
    void setTitle(const std::string &title);
    VelColor color() const { return m_color; }
    void setColor(VelColor color);
    // Device pixels per logical pixel, from which images pick their density variant. Documents read it; the
    // platform sets it (a finite number above 0, else a warning and no change).
    double devicePixelRatio() const { return m_devicePixelRatio; }
    void setDevicePixelRatio(double ratio);
    // The ratio that windows take when they are created, and that items without a window use (default 1).
    static double defaultDevicePixelRatio();
    static void setDefaultDevicePixelRatio(double ratio);

    VelSkivItem *contentItem() const { return m_contentItem; }
    // The overlay, made on first use: a window that shows no popup has none.
    VelSkivOverlay *overlay();
    VelSkivOverlay *existingOverlay() const { return m_overlay; }
    VelSkivItem *activeFocusItem() const { return m_activeFocusItem; }
    VelMorlListProperty<VelObject> data() const;

    void classBegin() override;
    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_WINDOW_SIGNALS(X)                      \
    X(WidthChanged, widthChanged)                       \
    X(HeightChanged, heightChanged)                     \
    X(VisibleChanged, visibleChanged)                   \
    X(TitleChanged, titleChanged)                       \
    X(ColorChanged, colorChanged)                       \
    X(DevicePixelRatioChanged, devicePixelRatioChanged) \
    X(ActiveFocusItemChanged, activeFocusItemChanged)
    enum Signal { VEL_SKIV_WINDOW_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void childEvent(VelChildEvent *event) override;

private:
    friend class VelSkivItem;
    void setActiveFocusItem(VelSkivItem *item);
    void adoptAppended();

    double m_width = 0;
    double m_height = 0;
    bool m_visible = true;
    std::string m_title;
    VelColor m_color = VelColor(0xFFFFFFFF);
    double m_devicePixelRatio;
    VelSkivItem *m_contentItem = nullptr;
    VelSkivOverlay *m_overlay = nullptr;
    VelPointer<VelSkivItem> m_activeFocusItem;
    std::vector<VelObject *> m_data;
};

// The attached `Window` object: the window of the object it is attached to, and that window's size and
// active focus item, following the object as it moves between windows.
class VEL_EXPORT VelSkivWindowAttached : public VelObject
{
    VEL_OBJECT(VelSkivWindowAttached)

public:
    explicit VelSkivWindowAttached(VelObject *attachee);
    ~VelSkivWindowAttached() override;

    VelSkivWindow *window() const { return m_window; }
    double width() const;
    double height() const;
    VelSkivItem *activeFocusItem() const;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_WINDOW_ATTACHED_SIGNALS(X) \
    X(WindowChanged, windowChanged)         \
    X(WidthChanged, widthChanged)           \
    X(HeightChanged, heightChanged)         \
    X(ActiveFocusItemChanged, activeFocusItemChanged)
    enum Signal { VEL_SKIV_WINDOW_ATTACHED_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    void follow();

    VelObject *m_attachee;
    VelPointer<VelSkivWindow> m_window;
    std::vector<VelConnection> m_windowConnections;
};
