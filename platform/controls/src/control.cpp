/*
 * Base item for controls: it places a content item inside paddings and a background inside insets,
 * and keeps the resolved font, hover and visual focus state. A change of size or padding first
 * recomputes the available size, then lays out the content from it, while insets move only the
 * background. Both parts are watched through change listeners, which feed the four implicit size
 * properties and clear the pointers when a part is destroyed. Fonts come from the nearest control
 * ancestor, or from the theme, and a control passes its font down the item tree only when it has
 * changed.
 */
#include <velk/controls/control.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/namespace.h>
#include <velk/controls/control_support.h>

const VelMetaObject VelSkivControl::staticMetaObject =
    VelMetaObjectBuilder<VelSkivControl>("VelSkivControl", &VelSkivItem::staticMetaObject)
        .signals({VEL_SKIV_CONTROL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("padding", &VelSkivControl::padding, &VelSkivControl::setPadding, &VelSkivControl::resetPadding,
                  "paddingChanged")
        .property("horizontalPadding", &VelSkivControl::horizontalPadding, &VelSkivControl::setHorizontalPadding,
                  &VelSkivControl::resetHorizontalPadding, "horizontalPaddingChanged")
        .property("verticalPadding", &VelSkivControl::verticalPadding, &VelSkivControl::setVerticalPadding,
                  &VelSkivControl::resetVerticalPadding, "verticalPaddingChanged")
        .property("topPadding", &VelSkivControl::topPadding, &VelSkivControl::setTopPadding,
                  &VelSkivControl::resetTopPadding, "topPaddingChanged")
        .property("leftPadding", &VelSkivControl::leftPadding, &VelSkivControl::setLeftPadding,
                  &VelSkivControl::resetLeftPadding, "leftPaddingChanged")
        .property("rightPadding", &VelSkivControl::rightPadding, &VelSkivControl::setRightPadding,
                  &VelSkivControl::resetRightPadding, "rightPaddingChanged")
        .property("bottomPadding", &VelSkivControl::bottomPadding, &VelSkivControl::setBottomPadding,
                  &VelSkivControl::resetBottomPadding, "bottomPaddingChanged")
        .property("topInset", &VelSkivControl::topInset, &VelSkivControl::setTopInset, &VelSkivControl::resetTopInset,
                  "topInsetChanged")
        .property("leftInset", &VelSkivControl::leftInset, &VelSkivControl::setLeftInset,
                  &VelSkivControl::resetLeftInset, "leftInsetChanged")
        .property("rightInset", &VelSkivControl::rightInset, &VelSkivControl::setRightInset,
                  &VelSkivControl::resetRightInset, "rightInsetChanged")
        .property("bottomInset", &VelSkivControl::bottomInset, &VelSkivControl::setBottomInset,
                  &VelSkivControl::resetBottomInset, "bottomInsetChanged")
        .property("spacing", &VelSkivControl::spacing, &VelSkivControl::setSpacing, &VelSkivControl::resetSpacing,
                  "spacingChanged")
        .readOnlyProperty("availableWidth", &VelSkivControl::availableWidth, "availableWidthChanged")
        .readOnlyProperty("availableHeight", &VelSkivControl::availableHeight, "availableHeightChanged")
        .property("contentItem", &VelSkivControl::contentItem, &VelSkivControl::setContentItem, "contentItemChanged")
        .property("background", &VelSkivControl::background, &VelSkivControl::setBackground, "backgroundChanged")
        .readOnlyProperty("implicitContentWidth", &VelSkivControl::implicitContentWidth, "implicitContentWidthChanged")
        .readOnlyProperty("implicitContentHeight", &VelSkivControl::implicitContentHeight,
                          "implicitContentHeightChanged")
        .readOnlyProperty("implicitBackgroundWidth", &VelSkivControl::implicitBackgroundWidth,
                          "implicitBackgroundWidthChanged")
        .readOnlyProperty("implicitBackgroundHeight", &VelSkivControl::implicitBackgroundHeight,
                          "implicitBackgroundHeightChanged")
        .property("font", &VelSkivControl::font, &VelSkivControl::setFont, &VelSkivControl::resetFont, "fontChanged")
        .readOnlyProperty("mirrored", &VelSkivControl::isMirrored, "mirroredChanged")
        .readOnlyProperty("hovered", &VelSkivControl::isHovered, "hoveredChanged")
        .property("hoverEnabled", &VelSkivControl::isHoverEnabled, &VelSkivControl::setHoverEnabled,
                  &VelSkivControl::resetHoverEnabled, "hoverEnabledChanged")
        .readOnlyProperty("visualFocus", &VelSkivControl::hasVisualFocus, "visualFocusChanged")
        .property("focusPolicy", &VelSkivControl::focusPolicy, &VelSkivControl::setFocusPolicy, "focusPolicyChanged")
        .readOnlyProperty("focusReason", &VelSkivControl::focusReason, "focusReasonChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivControl, VelSkivItem)

VelSkivControl::VelSkivControl(VelSkivItem *parent) : VelSkivControl(VelSkivTheme::System, parent) {}

VelSkivControl::VelSkivControl(VelSkivTheme::Scope fontScope, VelSkivItem *parent)
    : VelSkivItem(parent), m_fontScope(fontScope)
{
    // Virtual calls made during the base constructor stop at VelSkivItem and do not reach this
    // class's itemChange(), so the font of a parent given at construction is picked up here.
    updateFont();
}

VelSkivControl::~VelSkivControl()
{
    // A part may outlive this control and would then notify a listener that no longer exists.
    if (m_contentItem)
        m_contentItem->removeChangeListener(this);
    if (m_background)
        m_background->removeChangeListener(this);
}

// --- paddings and insets ---

double VelSkivControl::horizontalPadding() const { return m_paddings.horizontal(); }

double VelSkivControl::verticalPadding() const { return m_paddings.vertical(); }

double VelSkivControl::topPadding() const { return m_paddings.side(VelSkivPaddings::Top); }

double VelSkivControl::leftPadding() const { return m_paddings.side(VelSkivPaddings::Left); }

double VelSkivControl::rightPadding() const { return m_paddings.side(VelSkivPaddings::Right); }

double VelSkivControl::bottomPadding() const { return m_paddings.side(VelSkivPaddings::Bottom); }

void VelSkivControl::paddingsChanged(unsigned moved)
{
    // The padding signals go out first, so their handlers still read the old available size and
    // content position.
    VelSkivPaddings::emit(this, PaddingChanged, moved);
    if (moved & VelSkivPaddings::SidesMoved) {
        updateAvailableSize();
        layoutContent();
    }
}

void VelSkivControl::setPadding(double padding) { paddingsChanged(m_paddings.setPadding(padding)); }
// Plain padding goes back to 0, whereas the padding resets below pass an empty optional, which
// keeps unset distinct from an explicit 0.
void VelSkivControl::resetPadding() { setPadding(0); }
void VelSkivControl::setHorizontalPadding(double padding) { paddingsChanged(m_paddings.setHorizontal(padding)); }
void VelSkivControl::resetHorizontalPadding() { paddingsChanged(m_paddings.setHorizontal(std::nullopt)); }
void VelSkivControl::setVerticalPadding(double padding) { paddingsChanged(m_paddings.setVertical(padding)); }
void VelSkivControl::resetVerticalPadding() { paddingsChanged(m_paddings.setVertical(std::nullopt)); }
void VelSkivControl::setTopPadding(double padding)
{
    paddingsChanged(m_paddings.setSide(VelSkivPaddings::Top, padding));
}
void VelSkivControl::resetTopPadding() { paddingsChanged(m_paddings.setSide(VelSkivPaddings::Top, std::nullopt)); }
void VelSkivControl::setLeftPadding(double padding)
{
    paddingsChanged(m_paddings.setSide(VelSkivPaddings::Left, padding));
}
void VelSkivControl::resetLeftPadding() { paddingsChanged(m_paddings.setSide(VelSkivPaddings::Left, std::nullopt)); }
void VelSkivControl::setRightPadding(double padding)
{
    paddingsChanged(m_paddings.setSide(VelSkivPaddings::Right, padding));
}
void VelSkivControl::resetRightPadding() { paddingsChanged(m_paddings.setSide(VelSkivPaddings::Right, std::nullopt)); }
void VelSkivControl::setBottomPadding(double padding)
{
    paddingsChanged(m_paddings.setSide(VelSkivPaddings::Bottom, padding));
}
void VelSkivControl::resetBottomPadding()
{
    paddingsChanged(m_paddings.setSide(VelSkivPaddings::Bottom, std::nullopt));
}

void VelSkivControl::setInset(VelSkivPaddings::Side side, double inset)
{
    // Insets use the same PaddingChanged argument as the paddings, so the bits in moved alone tell
    // emit() what changed. The content does not depend on insets, hence only the background is
    // laid out again.
    const unsigned moved = m_paddings.setInset(side, inset);
    VelSkivPaddings::emit(this, PaddingChanged, moved);
    if (moved)
        layoutBackground();
}

void VelSkivControl::setTopInset(double inset) { setInset(VelSkivPaddings::Top, inset); }
void VelSkivControl::resetTopInset() { setInset(VelSkivPaddings::Top, 0); }
void VelSkivControl::setLeftInset(double inset) { setInset(VelSkivPaddings::Left, inset); }
void VelSkivControl::resetLeftInset() { setInset(VelSkivPaddings::Left, 0); }
void VelSkivControl::setRightInset(double inset) { setInset(VelSkivPaddings::Right, inset); }
void VelSkivControl::resetRightInset() { setInset(VelSkivPaddings::Right, 0); }
void VelSkivControl::setBottomInset(double inset) { setInset(VelSkivPaddings::Bottom, inset); }
void VelSkivControl::resetBottomInset() { setInset(VelSkivPaddings::Bottom, 0); }

void VelSkivControl::setSpacing(double spacing) { velUpdateProperty(this, SpacingChanged, m_spacing, spacing); }

void VelSkivControl::resetSpacing() { setSpacing(0); }

// --- geometry of the parts ---

void VelSkivControl::updateAvailableSize()
{
    const VelSkivPaddings &p = m_paddings;
    // A width of 100 with side paddings of 60 and 50 leaves -10, which becomes 0, so the content
    // is not given a negative size.
    const double width = std::max(0.0, this->width() - p.side(p.Left) - p.side(p.Right));
    const double height = std::max(0.0, this->height() - p.side(p.Top) - p.side(p.Bottom));
    const bool widthChanged = !velSameValue(width, m_availableWidth);
    const bool heightChanged = !velSameValue(height, m_availableHeight);
    // Both sizes are stored before either signal, so a handler of the width change reads the new
    // height as well.
    m_availableWidth = width;
    m_availableHeight = height;
    if (widthChanged)
        velEmit(this, AvailableWidthChanged);
    if (heightChanged)
        velEmit(this, AvailableHeightChanged);
}

void VelSkivControl::layoutContent()
{
    VelSkivItem *item = m_contentItem;
    if (!item)
        return;
    // Geometry set on the item itself wins, and each of the four values is checked separately. At
    // a control width of 200 with left padding 10 and right padding 20, an item with nothing set
    // gets x 10 and width 170; one with its own width of 50 keeps that and still gets x 10.
    if (!item->isXSet())
        item->setLayoutX(m_paddings.side(VelSkivPaddings::Left));
    if (!item->isYSet())
        item->setLayoutY(m_paddings.side(VelSkivPaddings::Top));
    if (!item->isWidthSet())
        item->setLayoutWidth(m_availableWidth);
    if (!item->isHeightSet())
        item->setLayoutHeight(m_availableHeight);
}

// The background pointer is passed on unchecked, so placeBackground() has to accept null.
void VelSkivControl::layoutBackground() { m_paddings.placeBackground(m_background, width(), height()); }

void VelSkivControl::geometryChange(unsigned changed)
{
    VelSkivItem::geometryChange(changed);
    // A mere move changes none of the values that the layout of the parts is worked out from.
    if (!(changed & Size))
        return;
    // Has to come before layoutContent(), which reads the stored available size.
    updateAvailableSize();
    layoutContent();
    layoutBackground();
}

// In all four getters a missing part counts as 0, so removing a part shows up as a change of size
// in updateImplicitPartSizes().
double VelSkivControl::implicitContentWidth() const { return m_contentItem ? m_contentItem->implicitWidth() : 0; }

double VelSkivControl::implicitContentHeight() const { return m_contentItem ? m_contentItem->implicitHeight() : 0; }

double VelSkivControl::implicitBackgroundWidth() const { return m_background ? m_background->implicitWidth() : 0; }

double VelSkivControl::implicitBackgroundHeight() const { return m_background ? m_background->implicitHeight() : 0; }

// The slot goes in by reference so that the helper can write the member. On false the callers
// return without a signal or a new layout.
bool VelSkivControl::replacePart(VelSkivItem *&slot, VelSkivItem *item, double defaultZ)
{
    return velSkivReplacePart(this, this, slot, item, defaultZ);
}

void VelSkivControl::setContentItem(VelSkivItem *item)
{
    if (!replacePart(m_contentItem, item))
        return;
    // The new item is laid out before the signal, so handlers find it in place.
    if (item)
        layoutContent();
    velEmit(this, ContentItemChanged);
    updateImplicitPartSizes();
}

void VelSkivControl::setBackground(VelSkivItem *item)
{
    // Behind the content unless told otherwise.
    if (!replacePart(m_background, item, -1))
        return;
    layoutBackground();
    velEmit(this, BackgroundChanged);
    updateImplicitPartSizes();
}

void VelSkivControl::updateImplicitPartSizes()
{
    // These are compared with the sizes last announced. If the content goes from 40 by 20 to 60 by
    // 20, only ImplicitContentWidthChanged is sent.
    const double sizes[4] = {implicitContentWidth(), implicitContentHeight(), implicitBackgroundWidth(),
                             implicitBackgroundHeight()};
    static constexpr Signal signals[4] = {ImplicitContentWidthChanged, ImplicitContentHeightChanged,
                                          ImplicitBackgroundWidthChanged, ImplicitBackgroundHeightChanged};
    for (int i = 0; i < 4; ++i) {
        if (!velSameValue(sizes[i], m_implicitPartSizes[i])) {
            // Stored before the signal, so a nested call from a handler does not announce the same
            // change again.
            m_implicitPartSizes[i] = sizes[i];
            velEmit(this, signals[i]);
        }
    }
}

void VelSkivControl::itemImplicitSizeChanged(VelSkivItem *) { updateImplicitPartSizes(); }

void VelSkivControl::itemDestroyed(VelSkivItem *item)
{
    // The pointer is cleared before the signal, so handlers read null and not a dying item.
    if (item == m_contentItem) {
        m_contentItem = nullptr;
        velEmit(this, ContentItemChanged);
    }
    if (item == m_background) {
        m_background = nullptr;
        velEmit(this, BackgroundChanged);
    }
    updateImplicitPartSizes();
}

// --- font ---

namespace {

// The font set on a control, with what it leaves unset taken from base.
VelFont resolved(const VelFont &own, const VelFont &base)
{
    // Starts from the base and overrides field by field. An own font with only a pixel size of 20,
    // over a base of weight 700, gives size 20 and weight 700.
    VelFont font = base;
    if (!own.families().empty())
        font.setFamilies(own.families());
    // A pixel size wins over a point size when both are set; a size or weight of 0 or less counts
    // as unset.
    if (own.pixelSize() > 0)
        font.setPixelSize(own.pixelSize());
    else if (own.pointSize() > 0)
        font.setPointSize(own.pointSize());
    if (own.weight() > 0)
        font.setWeight(own.weight());
    // Italic can only be switched on: false in the own font counts as unset and keeps the style of
    // the base.
    if (own.italic())
        font.setItalic(true);
    return font;
}

} // namespace

VelFont VelSkivControl::inheritedFont() const
{
    // Plain items on the way up are stepped over. The control found holds a font already resolved
    // against its own ancestors, so the walk can stop there; the theme scope matters only when no
    // control is above.
    for (const VelSkivItem *item = parentItem(); item; item = item->parentItem())
        if (const auto *control = velobject_cast<VelSkivControl>(item))
            return control->m_font;
    return VelSkivTheme::instance()->font(m_fontScope);
}

void VelSkivControl::passFontDown(VelSkivItem *item)
{
    // The walk goes through plain items and stops at a control, whose updateFont() carries on
    // below it if its font changed.
    for (VelSkivItem *child : item->childItems()) {
        if (auto *control = velobject_cast<VelSkivControl>(child))
            control->updateFont();
        else
            passFontDown(child);
    }
}

void VelSkivControl::updateFont()
{
    const VelFont base = inheritedFont();
    const VelFont font = m_ownFont ? resolved(*m_ownFont, base) : base;
    // An unchanged font ends the descent: if the parent goes from size 14 to 16 but this control
    // sets size 20, nothing below is visited. The flag lets the first call through even when the
    // result equals the initial m_font.
    if (m_fontResolved && font == m_font)
        return;
    m_fontResolved = true;
    // Stored before it is passed down, since the controls below read it through inheritedFont().
    m_font = font;
    velEmit(this, FontChanged);
    passFontDown(this);
}

void VelSkivControl::setFont(const VelFont &font)
{
    // Kept as given and not resolved, so that it can be merged again when an ancestor's font
    // changes.
    m_ownFont = font;
    updateFont();
}

void VelSkivControl::resetFont()
{
    m_ownFont.reset();
    updateFont();
}

// --- hover and focus ---

void VelSkivControl::updateHovered()
{
    // Worked out afresh on each call, since not only the enter and leave events lead here but also
    // changes of enabled, visible and hoverEnabled.
    velUpdateProperty(this, HoveredChanged, m_hovered, velSkivShowsHover(*this, m_hoverEnabled));
}

void VelSkivControl::setHoverEnabled(bool enabled)
{
    if (!velUpdateProperty(this, HoverEnabledChanged, m_hoverEnabled, enabled))
        return;
    updateHovered();
}

void VelSkivControl::resetHoverEnabled() { setHoverEnabled(true); }

void VelSkivControl::updateVisualFocus()
{
    const int reason = focusReason();
    // Focus is shown only when it came by Tab, Backtab or a shortcut; a press in mousePressEvent()
    // passes MouseFocusReason and leaves this false.
    const bool fromKeyboard = reason == VelSkivNamespace::TabFocusReason ||
                              reason == VelSkivNamespace::BacktabFocusReason ||
                              reason == VelSkivNamespace::ShortcutFocusReason;
    const bool visualFocus = hasActiveFocus() && fromKeyboard;
    velUpdateProperty(this, VisualFocusChanged, m_visualFocus, visualFocus);
}

void VelSkivControl::setFocusPolicy(int policy) { velUpdateProperty(this, FocusPolicyChanged, m_focusPolicy, policy); }

bool VelSkivControl::isTabStop() const
{
    // One bit shared with TabFocus is enough, and the base can make the item a tab stop whatever
    // the policy.
    return VelSkivItem::isTabStop() || (m_focusPolicy & VelSkivNamespace::TabFocus);
}

void VelSkivControl::itemChange(Change change, VelSkivItem *other)
{
    VelSkivItem::itemChange(change, other);
    switch (change) {
    case Change::ParentHasChanged:
    // Moving an ancestor can change which control this one inherits from, so it is handled like a
    // change of the direct parent.
    case Change::AncestorHasChanged: updateFont(); break;
    case Change::EnabledHasChanged:
    case Change::VisibleHasChanged: updateHovered(); break;
    case Change::ActiveFocusHasChanged:
        // Updated first, so a handler of FocusReasonChanged already reads the new visual focus.
        updateVisualFocus();
        velEmit(this, FocusReasonChanged);
        break;
    default: break;
    }
}

void VelSkivControl::hoverEnterEvent(VelSkivInputEvent *event)
{
    updateHovered();
    event->accept();
}

void VelSkivControl::hoverLeaveEvent(VelSkivInputEvent *event)
{
    updateHovered();
    event->accept();
}

void VelSkivControl::mousePressEvent(VelSkivInputEvent *event)
{
    // All bits of ClickFocus have to be present; a nonzero test would also let through a policy
    // that shares just one of several bits.
    if ((m_focusPolicy & VelSkivNamespace::ClickFocus) == VelSkivNamespace::ClickFocus)
        forceActiveFocus(VelSkivNamespace::MouseFocusReason);
    event->accept();
}
