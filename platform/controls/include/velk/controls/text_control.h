#pragma once

#include <optional>
#include <string>

#include <velk/color.h>
#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/item.h>

// What the text field and the text area templates add to their text items (which are not controls) so that a
// style can dress them as it dresses a control: paddings, insets, a background part placed at the insets, the
// placeholder's text and colour, and hover. Paddings resolve as a control's: a side that is not set follows its
// horizontal or vertical padding, which follows `padding`. Focus comes from the text item: a press and Tab give
// it, `focusReason` tells which.
//
// Base is the text item, Derived the template. Derived's signal list starts with VEL_SKIV_TEXT_CONTROL_SIGNALS,
// so that the numbers emitted here are its own, and its builder adds velSkivTextControlMembers.
#define VEL_SKIV_TEXT_CONTROL_SIGNALS(X)                                \
    X(PaddingChanged, paddingChanged)                                   \
    X(HorizontalPaddingChanged, horizontalPaddingChanged)               \
    X(VerticalPaddingChanged, verticalPaddingChanged)                   \
    X(TopPaddingChanged, topPaddingChanged)                             \
    X(LeftPaddingChanged, leftPaddingChanged)                           \
    X(RightPaddingChanged, rightPaddingChanged)                         \
    X(BottomPaddingChanged, bottomPaddingChanged)                       \
    X(TopInsetChanged, topInsetChanged)                                 \
    X(LeftInsetChanged, leftInsetChanged)                               \
    X(RightInsetChanged, rightInsetChanged)                             \
    X(BottomInsetChanged, bottomInsetChanged)                           \
    X(BackgroundChanged, backgroundChanged)                             \
    X(ImplicitBackgroundWidthChanged, implicitBackgroundWidthChanged)   \
    X(ImplicitBackgroundHeightChanged, implicitBackgroundHeightChanged) \
    X(PlaceholderTextChanged, placeholderTextChanged)                   \
    X(PlaceholderTextColorChanged, placeholderTextColorChanged)         \
    X(HoveredChanged, hoveredChanged)                                   \
    X(HoverEnabledChanged, hoverEnabledChanged)                         \
    X(FocusReasonChanged, focusReasonChanged)

template <class Base, class Derived>
class VelSkivTextControl : public Base, protected VelSkivItemChangeListener
{
public:
    explicit VelSkivTextControl(VelSkivItem *parent) : Base(parent) { this->setActiveFocusOnTab(true); }
    ~VelSkivTextControl() override
    {
        if (m_background)
            m_background->removeChangeListener(this);
    }

    double padding() const { return m_padding; }
    void setPadding(double padding)
    {
        const Paddings before = paddings();
        if (velUpdateProperty(self(), PaddingChanged, m_padding, padding))
            paddingsChanged(before);
    }
    void resetPadding() { setPadding(0); }
    double horizontalPadding() const { return paddings().horizontal; }
    void setHorizontalPadding(double padding) { setPaddingOf(m_horizontalPadding, padding); }
    void resetHorizontalPadding() { setPaddingOf(m_horizontalPadding, std::nullopt); }
    double verticalPadding() const { return paddings().vertical; }
    void setVerticalPadding(double padding) { setPaddingOf(m_verticalPadding, padding); }
    void resetVerticalPadding() { setPaddingOf(m_verticalPadding, std::nullopt); }
    double topPadding() const { return paddings().side[Top]; }
    void setTopPadding(double padding) { setPaddingOf(m_sides[Top], padding); }
    void resetTopPadding() { setPaddingOf(m_sides[Top], std::nullopt); }
    double leftPadding() const { return paddings().side[Left]; }
    void setLeftPadding(double padding) { setPaddingOf(m_sides[Left], padding); }
    void resetLeftPadding() { setPaddingOf(m_sides[Left], std::nullopt); }
    double rightPadding() const { return paddings().side[Right]; }
    void setRightPadding(double padding) { setPaddingOf(m_sides[Right], padding); }
    void resetRightPadding() { setPaddingOf(m_sides[Right], std::nullopt); }
    double bottomPadding() const { return paddings().side[Bottom]; }
    void setBottomPadding(double padding) { setPaddingOf(m_sides[Bottom], padding); }
    void resetBottomPadding() { setPaddingOf(m_sides[Bottom], std::nullopt); }

    double topInset() const { return m_insets[Top]; }
    void setTopInset(double inset) { setInset(Top, inset); }
    void resetTopInset() { setInset(Top, 0); }
    double leftInset() const { return m_insets[Left]; }
    void setLeftInset(double inset) { setInset(Left, inset); }
    void resetLeftInset() { setInset(Left, 0); }
    double rightInset() const { return m_insets[Right]; }
    void setRightInset(double inset) { setInset(Right, inset); }
    void resetRightInset() { setInset(Right, 0); }
    double bottomInset() const { return m_insets[Bottom]; }
    void setBottomInset(double inset) { setInset(Bottom, inset); }
    void resetBottomInset() { setInset(Bottom, 0); }

    VelSkivItem *background() const { return m_background; }
    void setBackground(VelSkivItem *item)
    {
        if (item == m_background)
            return;
        if (VelSkivItem *old = m_background) {
            old->removeChangeListener(this);
            if (old->parentItem() == self())
                old->setParentItem(nullptr);
        }
        m_background = item;
        if (item) {
            item->addChangeListener(this);
            // Behind the text unless told otherwise.
            if (item->z() == 0)
                item->setZ(-1);
            item->setParentItem(self());
            layoutBackground();
        }
        velEmit(self(), BackgroundChanged);
        updateImplicitBackgroundSize();
    }
    double implicitBackgroundWidth() const { return m_implicitBackgroundWidth; }
    double implicitBackgroundHeight() const { return m_implicitBackgroundHeight; }

    std::string placeholderText() const { return m_placeholderText; }
    void setPlaceholderText(const std::string &text)
    {
        velUpdateProperty(self(), PlaceholderTextChanged, m_placeholderText, text);
    }
    VelColor placeholderTextColor() const { return m_placeholderTextColor; }
    void setPlaceholderTextColor(VelColor color)
    {
        velUpdateProperty(self(), PlaceholderTextColorChanged, m_placeholderTextColor, color);
    }

    // An implicit size that a document assigns stays over the content's, which the text item sets whenever
    // it lays out its text: the style decides how much room the text counts for.
    void setImplicitWidth(double width)
    {
        m_assignedImplicitWidth = width;
        this->setImplicitSize(width, this->implicitHeight());
    }
    void setImplicitHeight(double height)
    {
        m_assignedImplicitHeight = height;
        this->setImplicitSize(this->implicitWidth(), height);
    }

    bool isHovered() const { return m_hovered; }
    bool isHoverEnabled() const { return m_hoverEnabled; }
    void setHoverEnabled(bool enabled)
    {
        if (velUpdateProperty(self(), HoverEnabledChanged, m_hoverEnabled, enabled))
            updateHovered();
    }
    void resetHoverEnabled() { setHoverEnabled(true); }

protected:
    enum Signal { VEL_SKIV_TEXT_CONTROL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void itemChange(VelSkivItem::Change change, VelSkivItem *other) override
    {
        Base::itemChange(change, other);
        switch (change) {
        case VelSkivItem::Change::EnabledHasChanged:
        case VelSkivItem::Change::VisibleHasChanged: updateHovered(); break;
        case VelSkivItem::Change::ActiveFocusHasChanged: velEmit(self(), FocusReasonChanged); break;
        default: break;
        }
    }
    void geometryChange(unsigned changed) override
    {
        Base::geometryChange(changed);
        if (changed & VelSkivItemChangeListener::Size)
            layoutBackground();
    }
    void implicitSizeChange() override
    {
        Base::implicitSizeChange();
        this->setImplicitSize(m_assignedImplicitWidth.value_or(this->implicitWidth()),
                              m_assignedImplicitHeight.value_or(this->implicitHeight()));
    }
    void hoverEnterEvent(VelSkivInputEvent *event) override
    {
        Base::hoverEnterEvent(event);
        updateHovered();
        event->accept();
    }
    void hoverLeaveEvent(VelSkivInputEvent *event) override
    {
        Base::hoverLeaveEvent(event);
        updateHovered();
        event->accept();
    }

    void itemImplicitSizeChanged(VelSkivItem *) override { updateImplicitBackgroundSize(); }
    void itemDestroyed(VelSkivItem *item) override
    {
        if (item != m_background)
            return;
        m_background = nullptr;
        velEmit(self(), BackgroundChanged);
        updateImplicitBackgroundSize();
    }

private:
    enum Side { Top, Left, Right, Bottom };
    struct Paddings
    {
        double horizontal, vertical, side[4];
    };

    Derived *self() { return static_cast<Derived *>(this); }

    Paddings paddings() const
    {
        Paddings p;
        p.horizontal = m_horizontalPadding.value_or(m_padding);
        p.vertical = m_verticalPadding.value_or(m_padding);
        p.side[Top] = m_sides[Top].value_or(p.vertical);
        p.side[Left] = m_sides[Left].value_or(p.horizontal);
        p.side[Right] = m_sides[Right].value_or(p.horizontal);
        p.side[Bottom] = m_sides[Bottom].value_or(p.vertical);
        return p;
    }

    void setPaddingOf(std::optional<double> &field, std::optional<double> padding)
    {
        const Paddings before = paddings();
        field = padding;
        paddingsChanged(before);
    }

    void paddingsChanged(const Paddings &before)
    {
        const Paddings after = paddings();
        if (!velSameValue(before.horizontal, after.horizontal))
            velEmit(self(), HorizontalPaddingChanged);
        if (!velSameValue(before.vertical, after.vertical))
            velEmit(self(), VerticalPaddingChanged);
        static constexpr Signal sideSignals[] = {TopPaddingChanged, LeftPaddingChanged, RightPaddingChanged,
                                                 BottomPaddingChanged};
        for (int side = Top; side <= Bottom; ++side)
            if (!velSameValue(before.side[side], after.side[side]))
                velEmit(self(), sideSignals[side]);
    }

    void setInset(Side side, double inset)
    {
        static constexpr Signal insetSignals[] = {TopInsetChanged, LeftInsetChanged, RightInsetChanged,
                                                  BottomInsetChanged};
        if (velUpdateProperty(self(), insetSignals[side], m_insets[side], inset))
            layoutBackground();
    }

    // The background at the insets, the item's size less the insets, unless set on it explicitly.
    void layoutBackground()
    {
        VelSkivItem *item = m_background;
        if (!item)
            return;
        if (!item->isXSet())
            item->setLayoutX(m_insets[Left]);
        if (!item->isYSet())
            item->setLayoutY(m_insets[Top]);
        if (!item->isWidthSet())
            item->setLayoutWidth(this->width() - m_insets[Left] - m_insets[Right]);
        if (!item->isHeightSet())
            item->setLayoutHeight(this->height() - m_insets[Top] - m_insets[Bottom]);
    }

    void updateImplicitBackgroundSize()
    {
        velUpdateProperty(self(), ImplicitBackgroundWidthChanged, m_implicitBackgroundWidth,
                          m_background ? m_background->implicitWidth() : 0.0);
        velUpdateProperty(self(), ImplicitBackgroundHeightChanged, m_implicitBackgroundHeight,
                          m_background ? m_background->implicitHeight() : 0.0);
    }

    void updateHovered()
    {
        const bool hovered = m_hoverEnabled && this->isUnderPointer() && this->isEnabled() && this->isVisible();
        velUpdateProperty(self(), HoveredChanged, m_hovered, hovered);
    }

    std::optional<double> m_assignedImplicitWidth;
    std::optional<double> m_assignedImplicitHeight;
    double m_padding = 0;
    std::optional<double> m_horizontalPadding;
    std::optional<double> m_verticalPadding;
    std::optional<double> m_sides[4];
    double m_insets[4] = {0, 0, 0, 0};
    VelSkivItem *m_background = nullptr;
    double m_implicitBackgroundWidth = 0;
    double m_implicitBackgroundHeight = 0;
    std::string m_placeholderText;
    VelColor m_placeholderTextColor;
    bool m_hovered = false;
    bool m_hoverEnabled = true;
};

// The members above as the template's properties; C is the template.
template <class C>
VelMetaObjectBuilder<C> &velSkivTextControlMembers(VelMetaObjectBuilder<C> &builder)
{
    return builder.property("implicitWidth", &C::implicitWidth, &C::setImplicitWidth, "implicitWidthChanged")
        .property("implicitHeight", &C::implicitHeight, &C::setImplicitHeight, "implicitHeightChanged")
        .property("padding", &C::padding, &C::setPadding, &C::resetPadding, "paddingChanged")
        .property("horizontalPadding", &C::horizontalPadding, &C::setHorizontalPadding, &C::resetHorizontalPadding,
                  "horizontalPaddingChanged")
        .property("verticalPadding", &C::verticalPadding, &C::setVerticalPadding, &C::resetVerticalPadding,
                  "verticalPaddingChanged")
        .property("topPadding", &C::topPadding, &C::setTopPadding, &C::resetTopPadding, "topPaddingChanged")
        .property("leftPadding", &C::leftPadding, &C::setLeftPadding, &C::resetLeftPadding, "leftPaddingChanged")
        .property("rightPadding", &C::rightPadding, &C::setRightPadding, &C::resetRightPadding, "rightPaddingChanged")
        .property("bottomPadding", &C::bottomPadding, &C::setBottomPadding, &C::resetBottomPadding,
                  "bottomPaddingChanged")
        .property("topInset", &C::topInset, &C::setTopInset, &C::resetTopInset, "topInsetChanged")
        .property("leftInset", &C::leftInset, &C::setLeftInset, &C::resetLeftInset, "leftInsetChanged")
        .property("rightInset", &C::rightInset, &C::setRightInset, &C::resetRightInset, "rightInsetChanged")
        .property("bottomInset", &C::bottomInset, &C::setBottomInset, &C::resetBottomInset, "bottomInsetChanged")
        .property("background", &C::background, &C::setBackground, "backgroundChanged")
        .readOnlyProperty("implicitBackgroundWidth", &C::implicitBackgroundWidth, "implicitBackgroundWidthChanged")
        .readOnlyProperty("implicitBackgroundHeight", &C::implicitBackgroundHeight, "implicitBackgroundHeightChanged")
        .property("placeholderText", &C::placeholderText, &C::setPlaceholderText, "placeholderTextChanged")
        .property("placeholderTextColor", &C::placeholderTextColor, &C::setPlaceholderTextColor,
                  "placeholderTextColorChanged")
        .readOnlyProperty("hovered", &C::isHovered, "hoveredChanged")
        .property("hoverEnabled", &C::isHoverEnabled, &C::setHoverEnabled, &C::resetHoverEnabled, "hoverEnabledChanged")
        .readOnlyProperty("focusReason", &C::focusReason, "focusReasonChanged");
}
