#pragma once

#include <optional>

#include <velk/font.h>
#include <velk/skiv/item.h>
#include <velk/controls/paddings.h>
#include <velk/controls/theme.h>

// The base of the control templates (`Control` of VelkSkiv.Templates): behaviour without a look of its own.
//
// Paddings: a side that is not set follows its horizontal or vertical padding, which follows `padding`;
// resetting a side makes it follow again. The content item is placed at the paddings and sized to the
// available size (the control less its paddings, at least 0); the background is placed at the insets and
// sized to the control less its insets. Either keeps a position or size that was set on it explicitly.
// The implicit content and background sizes are those items' implicit sizes.
//
// Font: the font set on the control, its unset parts resolved against the nearest ancestor control's
// font, or the theme's font for the control's scope when there is none; changes pass down to
// the controls below. `mirrored` is the item's layout mirroring; `hovered` holds while the pointer is over
// the enabled, visible control and hovering is enabled; `visualFocus` while it has active focus from the
// keyboard (Tab, Backtab or a shortcut).
class VEL_EXPORT VelSkivControl : public VelSkivItem, protected VelSkivItemChangeListener
{
    VEL_OBJECT(VelSkivControl)

public:
    explicit VelSkivControl(VelSkivItem *parent = nullptr);
    ~VelSkivControl() override;

    double padding() const { return m_paddings.padding(); }
    void setPadding(double padding);
    void resetPadding();
    double horizontalPadding() const;
    void setHorizontalPadding(double padding);
    void resetHorizontalPadding();
    double verticalPadding() const;
    void setVerticalPadding(double padding);
    void resetVerticalPadding();
    double topPadding() const;
    void setTopPadding(double padding);
    void resetTopPadding();
    double leftPadding() const;
    void setLeftPadding(double padding);
    void resetLeftPadding();
    double rightPadding() const;
    void setRightPadding(double padding);
    void resetRightPadding();
    double bottomPadding() const;
    void setBottomPadding(double padding);
    void resetBottomPadding();

    double topInset() const { return m_paddings.inset(VelSkivPaddings::Top); }
    void setTopInset(double inset);
    void resetTopInset();
    double leftInset() const { return m_paddings.inset(VelSkivPaddings::Left); }
    void setLeftInset(double inset);
    void resetLeftInset();
    double rightInset() const { return m_paddings.inset(VelSkivPaddings::Right); }
    void setRightInset(double inset);
    void resetRightInset();
    double bottomInset() const { return m_paddings.inset(VelSkivPaddings::Bottom); }
    void setBottomInset(double inset);
    void resetBottomInset();

    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    void resetSpacing();
    double availableWidth() const { return m_availableWidth; }
    double availableHeight() const { return m_availableHeight; }

    VelSkivItem *contentItem() const { return m_contentItem; }
    void setContentItem(VelSkivItem *item);
    VelSkivItem *background() const { return m_background; }
    void setBackground(VelSkivItem *item);
    double implicitContentWidth() const;
    double implicitContentHeight() const;
    double implicitBackgroundWidth() const;
    double implicitBackgroundHeight() const;

    VelFont font() const { return m_font; }
    void setFont(const VelFont &font);
    void resetFont();

    bool isHovered() const { return m_hovered; }
    bool isHoverEnabled() const { return m_hoverEnabled; }
    void setHoverEnabled(bool enabled);
    void resetHoverEnabled();
    bool hasVisualFocus() const { return m_visualFocus; }
    int focusPolicy() const { return m_focusPolicy; }
    void setFocusPolicy(int policy);
    // The Tab key stops at a control whose focus policy takes Tab focus, as well as where activeFocusOnTab says.
    bool isTabStop() const override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_CONTROL_SIGNALS(X)                                     \
    VEL_SKIV_PADDING_SIGNALS(X)                                         \
    X(SpacingChanged, spacingChanged)                                   \
    X(AvailableWidthChanged, availableWidthChanged)                     \
    X(AvailableHeightChanged, availableHeightChanged)                   \
    X(ContentItemChanged, contentItemChanged)                           \
    X(BackgroundChanged, backgroundChanged)                             \
    X(ImplicitContentWidthChanged, implicitContentWidthChanged)         \
    X(ImplicitContentHeightChanged, implicitContentHeightChanged)       \
    X(ImplicitBackgroundWidthChanged, implicitBackgroundWidthChanged)   \
    X(ImplicitBackgroundHeightChanged, implicitBackgroundHeightChanged) \
    X(FontChanged, fontChanged)                                         \
    X(HoveredChanged, hoveredChanged)                                   \
    X(HoverEnabledChanged, hoverEnabledChanged)                         \
    X(VisualFocusChanged, visualFocusChanged)                           \
    X(FocusPolicyChanged, focusPolicyChanged)                           \
    X(FocusReasonChanged, focusReasonChanged)
    enum Signal { VEL_SKIV_CONTROL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // For a kind of control whose default font is that of another theme scope.
    VelSkivControl(VelSkivTheme::Scope fontScope, VelSkivItem *parent);

    // Makes item the control's part held in slot, as velSkivReplacePart does; false when it already is.
    bool replacePart(VelSkivItem *&slot, VelSkivItem *item, double defaultZ = 0);

    // Places the content item; controls with more parts place those too.
    virtual void layoutContent();
    void layoutBackground();

    void itemChange(Change change, VelSkivItem *other) override;
    void geometryChange(unsigned changed) override;
    void hoverEnterEvent(VelSkivInputEvent *event) override;
    void hoverLeaveEvent(VelSkivInputEvent *event) override;
    void mousePressEvent(VelSkivInputEvent *event) override;

    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void itemDestroyed(VelSkivItem *item) override;

private:
    void paddingsChanged(unsigned moved);
    void setInset(VelSkivPaddings::Side side, double inset);
    void updateAvailableSize();
    void updateImplicitPartSizes();
    void updateFont();
    static void passFontDown(VelSkivItem *item);
    void updateHovered();
    void updateVisualFocus();
    VelFont inheritedFont() const;

    VelSkivPaddings m_paddings;
    double m_spacing = 0;
    double m_availableWidth = 0;
    double m_availableHeight = 0;
    VelSkivItem *m_contentItem = nullptr;
    VelSkivItem *m_background = nullptr;
    double m_implicitPartSizes[4] = {0, 0, 0, 0}; // content width, height; background width, height
    std::optional<VelFont> m_ownFont;
    VelFont m_font;
    VelSkivTheme::Scope m_fontScope;
    int m_focusPolicy = 0;
    bool m_hovered = false;
    bool m_hoverEnabled = true;
    bool m_visualFocus = false;
    bool m_fontResolved = false;
};
