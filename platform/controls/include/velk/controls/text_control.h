/*
 * Adds a styleable layer between a text item and its template by inheritance: Base supplies the
 * text editing, Derived the signal numbers and the meta-object. Padding and inset setters hand the
 * value to one VelSkivPaddings object, which reports what moved, and that report decides which
 * signals go out. The background is a separate item watched through the change listener, so its
 * implicit size is mirrored here and its destruction clears the pointer. Size changes and inset
 * changes both place it again. Hover is worked out in one function, called from every event that
 * can alter it. The builder function at the end exposes the accessors as properties.
 */
#pragma once

#include <optional>
#include <string>

#include <velk/color.h>
#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/item.h>
#include <velk/controls/control_support.h>
#include <velk/controls/paddings.h>

// What the text field and the text area templates add to their text items (which are not controls) so that a
// style can dress them as it dresses a control: paddings, insets, a background part placed at the insets, the
// placeholder's text and colour, and hover. Paddings resolve as a control's: a side that is not set follows its
// horizontal or vertical padding, which follows `padding`. Focus comes from the text item: a press and Tab give
// it, `focusReason` tells which.
//
// Base is the text item, Derived the template. Derived's signal list starts with VEL_SKIV_TEXT_CONTROL_SIGNALS,
// so that the numbers emitted here are its own, and its builder adds velSkivTextControlMembers.
#define VEL_SKIV_TEXT_CONTROL_SIGNALS(X)                                \
    VEL_SKIV_PADDING_SIGNALS(X)                                         \
    X(BackgroundChanged, backgroundChanged)                             \
    X(ImplicitBackgroundWidthChanged, implicitBackgroundWidthChanged)   \
    X(ImplicitBackgroundHeightChanged, implicitBackgroundHeightChanged) \
    X(PlaceholderTextChanged, placeholderTextChanged)                   \
    X(PlaceholderTextColorChanged, placeholderTextColorChanged)         \
    X(HoveredChanged, hoveredChanged)                                   \
    X(HoverEnabledChanged, hoverEnabledChanged)                         \
    X(FocusReasonChanged, focusReasonChanged)

// Derived must inherit from this class with itself as the second argument, since self() casts down
// to it unchecked. The listener base is protected, so only this class and its templates can pass
// the object as a listener.
template <class Base, class Derived>
class VelSkivTextControl : public Base, protected VelSkivItemChangeListener
{
public:
    explicit VelSkivTextControl(VelSkivItem *parent) : Base(parent) { this->setActiveFocusOnTab(true); }
    // Unregisters first, because a background that outlives this object, or is destroyed later by
    // Base's destructor, would otherwise call a listener that is gone. A background destroyed
    // earlier has already cleared the pointer in itemDestroyed().
    ~VelSkivTextControl() override
    {
        if (m_background)
            m_background->removeChangeListener(this);
    }

    double padding() const { return m_paddings.padding(); }
    void setPadding(double padding) { paddingsChanged(m_paddings.setPadding(padding)); }
    // There is nothing further for `padding` to follow, so its reset is a plain 0, while the
    // resets below pass nullopt to make a value unset.
    void resetPadding() { setPadding(0); }
    double horizontalPadding() const { return m_paddings.horizontal(); }
    void setHorizontalPadding(double padding) { paddingsChanged(m_paddings.setHorizontal(padding)); }
    // Unset is not the same as 0. With padding 4, horizontal padding 10 and no left padding, the
    // left side is 10; after this reset it is 4, whereas setHorizontalPadding(0) would make it 0.
    void resetHorizontalPadding() { paddingsChanged(m_paddings.setHorizontal(std::nullopt)); }
    double verticalPadding() const { return m_paddings.vertical(); }
    void setVerticalPadding(double padding) { paddingsChanged(m_paddings.setVertical(padding)); }
    void resetVerticalPadding() { paddingsChanged(m_paddings.setVertical(std::nullopt)); }
    double topPadding() const { return m_paddings.side(Top); }
    void setTopPadding(double padding) { paddingsChanged(m_paddings.setSide(Top, padding)); }
    void resetTopPadding() { paddingsChanged(m_paddings.setSide(Top, std::nullopt)); }
    double leftPadding() const { return m_paddings.side(Left); }
    void setLeftPadding(double padding) { paddingsChanged(m_paddings.setSide(Left, padding)); }
    void resetLeftPadding() { paddingsChanged(m_paddings.setSide(Left, std::nullopt)); }
    double rightPadding() const { return m_paddings.side(Right); }
    void setRightPadding(double padding) { paddingsChanged(m_paddings.setSide(Right, padding)); }
    void resetRightPadding() { paddingsChanged(m_paddings.setSide(Right, std::nullopt)); }
    double bottomPadding() const { return m_paddings.side(Bottom); }
    void setBottomPadding(double padding) { paddingsChanged(m_paddings.setSide(Bottom, padding)); }
    void resetBottomPadding() { paddingsChanged(m_paddings.setSide(Bottom, std::nullopt)); }

    double topInset() const { return m_paddings.inset(Top); }
    void setTopInset(double inset) { setInset(Top, inset); }
    // Insets follow no other value, so a reset is the same as setting 0.
    void resetTopInset() { setInset(Top, 0); }
    double leftInset() const { return m_paddings.inset(Left); }
    void setLeftInset(double inset) { setInset(Left, inset); }
    void resetLeftInset() { setInset(Left, 0); }
    double rightInset() const { return m_paddings.inset(Right); }
    void setRightInset(double inset) { setInset(Right, inset); }
    void resetRightInset() { setInset(Right, 0); }
    double bottomInset() const { return m_paddings.inset(Bottom); }
    void setBottomInset(double inset) { setInset(Bottom, inset); }
    void resetBottomInset() { setInset(Bottom, 0); }

    VelSkivItem *background() const { return m_background; }
    // Null takes the background away. When velSkivReplacePart() reports no change, nothing is
    // placed or emitted.
    void setBackground(VelSkivItem *item)
    {
        // Behind the text unless told otherwise.
        if (!velSkivReplacePart(self(), this, m_background, item, -1))
            return;
        // Placed before the signal, so that a handler of backgroundChanged finds the new item
        // already at the insets. The implicit sizes follow after it and may still be the former
        // item's in that handler.
        layoutBackground();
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

    bool isHovered() const { return m_hovered; }
    bool isHoverEnabled() const { return m_hoverEnabled; }
    void setHoverEnabled(bool enabled)
    {
        // `hovered` depends on this flag, so it is worked out again, but only when the flag really
        // changed.
        if (velUpdateProperty(self(), HoverEnabledChanged, m_hoverEnabled, enabled))
            updateHovered();
    }
    void resetHoverEnabled() { setHoverEnabled(true); }

protected:
    enum Signal { VEL_SKIV_TEXT_CONTROL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // Base handles the change first. Enabling, disabling, showing or hiding the item can change
    // `hovered` without the pointer moving, so no hover event can be relied on for it.
    void itemChange(VelSkivItem::Change change, VelSkivItem *other) override
    {
        Base::itemChange(change, other);
        switch (change) {
        case VelSkivItem::Change::EnabledHasChanged:
        case VelSkivItem::Change::VisibleHasChanged: updateHovered(); break;
        // The reason is read from the text item and has no change check here: the signal goes out
        // on each change of active focus, gained or lost.
        case VelSkivItem::Change::ActiveFocusHasChanged: velEmit(self(), FocusReasonChanged); break;
        default: break;
        }
    }
    void geometryChange(unsigned changed) override
    {
        Base::geometryChange(changed);
        // The background is placed from the width and height alone, so a mere move needs no new
        // layout.
        if (changed & VelSkivItemChangeListener::Size)
            layoutBackground();
    }
    void hoverEnterEvent(VelSkivInputEvent *event) override
    {
        Base::hoverEnterEvent(event);
        updateHovered();
        // Accepted whatever updateHovered() finds, so also while hoverEnabled is false.
        event->accept();
    }
    void hoverLeaveEvent(VelSkivInputEvent *event) override
    {
        Base::hoverLeaveEvent(event);
        updateHovered();
        event->accept();
    }

    void itemImplicitSizeChanged(VelSkivItem *) override { updateImplicitBackgroundSize(); }
    // The pointer is cleared before the signal, so that handlers read null and not a dying item.
    // The implicit background sizes then fall to 0.
    void itemDestroyed(VelSkivItem *item) override
    {
        if (item != m_background)
            return;
        m_background = nullptr;
        velEmit(self(), BackgroundChanged);
        updateImplicitBackgroundSize();
    }

private:
    using enum VelSkivPaddings::Side;

    Derived *self() { return static_cast<Derived *>(this); }

    // Paddings do not move the background, which stands at the insets, so no layout is needed
    // here.
    void paddingsChanged(unsigned moved) { VelSkivPaddings::emit(self(), PaddingChanged, moved); }

    // The signals go out before the layout, so their handlers still see the background where the
    // former inset put it. An inset that moves nothing skips the layout.
    void setInset(VelSkivPaddings::Side side, double inset)
    {
        const unsigned moved = m_paddings.setInset(side, inset);
        VelSkivPaddings::emit(self(), PaddingChanged, moved);
        if (moved)
            layoutBackground();
    }

    // Also runs without a background, on a resize for example, so placeBackground() has to accept
    // null.
    void layoutBackground() { m_paddings.placeBackground(m_background, this->width(), this->height()); }

    void updateImplicitBackgroundSize()
    {
        // Width goes before height, each with its own signal. When a 100 by 40 background is
        // removed, a handler of the width change reads 0 for the width but still 40 for the
        // height.
        velUpdateProperty(self(), ImplicitBackgroundWidthChanged, m_implicitBackgroundWidth,
                          m_background ? m_background->implicitWidth() : 0.0);
        velUpdateProperty(self(), ImplicitBackgroundHeightChanged, m_implicitBackgroundHeight,
                          m_background ? m_background->implicitHeight() : 0.0);
    }

    // Asks for the item's present state instead of taking it from the event, so enter, leave,
    // enabled, visible and hoverEnabled changes can all share it in any order.
    void updateHovered()
    {
        velUpdateProperty(self(), HoveredChanged, m_hovered, velSkivShowsHover(*this, m_hoverEnabled));
    }

    VelSkivPaddings m_paddings;
    // A plain pointer, valid only because itemDestroyed() clears it; an item stored here must have
    // this object as its listener.
    VelSkivItem *m_background = nullptr;
    // Copies of the background's implicit size, kept so that a change can be told from the last
    // value announced.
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
    // Each last string must match a signal name in Derived's list. The background, the placeholder
    // text and its colour have no reset; `focusReason` has its getter in the text item and only
    // its signal here.
    return builder.property("padding", &C::padding, &C::setPadding, &C::resetPadding, "paddingChanged")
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
