/*
 * Places an icon and a line of text inside an item and derives the implicit size from them. Apart
 * from colour, a setter that changes something runs relayout() before it emits, so handlers read
 * finished geometry. The signals of the icon in use, whether given or the label's own, lead to the
 * same relayout(). Nothing is laid out before the item is complete; the result is left in
 * m_iconRect, m_textRect and m_displayedText.
 */
#include <velk/controls/icon_label.h>

#include <algorithm>
#include <cmath>

#include <velk/metaobject_builder.h>
#include <velk/skiv/namespace.h>
#include <velk/controls/icon.h>

const VelMetaObject VelSkivIconLabel::staticMetaObject =
    VelMetaObjectBuilder<VelSkivIconLabel>("VelSkivIconLabel", &VelSkivItem::staticMetaObject)
        .enumeration("Display", {{"IconOnly", IconOnly},
                                 {"TextOnly", TextOnly},
                                 {"TextBesideIcon", TextBesideIcon},
                                 {"TextUnderIcon", TextUnderIcon}})
        .signals({VEL_SKIV_ICON_LABEL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("icon", &VelSkivIconLabel::icon, &VelSkivIconLabel::setIcon, "iconChanged")
        .property("text", &VelSkivIconLabel::text, &VelSkivIconLabel::setText, "textChanged")
        .property("font", &VelSkivIconLabel::font, &VelSkivIconLabel::setFont, "fontChanged")
        .property("color", &VelSkivIconLabel::color, &VelSkivIconLabel::setColor, "colorChanged")
        .property("display", &VelSkivIconLabel::display, &VelSkivIconLabel::setDisplay, "displayChanged", 0, "Display")
        .property("spacing", &VelSkivIconLabel::spacing, &VelSkivIconLabel::setSpacing, "spacingChanged")
        .property("mirrored", &VelSkivIconLabel::mirrored, &VelSkivIconLabel::setMirrored, "mirroredChanged")
        .property("alignment", &VelSkivIconLabel::alignment, &VelSkivIconLabel::setAlignment, "alignmentChanged")
        .property("topPadding", &VelSkivIconLabel::topPadding, &VelSkivIconLabel::setTopPadding, "topPaddingChanged")
        .property("leftPadding", &VelSkivIconLabel::leftPadding, &VelSkivIconLabel::setLeftPadding,
                  "leftPaddingChanged")
        .property("rightPadding", &VelSkivIconLabel::rightPadding, &VelSkivIconLabel::setRightPadding,
                  "rightPaddingChanged")
        .property("bottomPadding", &VelSkivIconLabel::bottomPadding, &VelSkivIconLabel::setBottomPadding,
                  "bottomPaddingChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivIconLabel, VelSkivItem)

VelSkivIconLabel::VelSkivIconLabel(VelSkivItem *parent)
    : VelSkivItem(parent), m_ownIcon(new VelSkivIcon(this)), m_alignment(VelSkivNamespace::AlignCenter)
{
    watchIcon();
    relayout();
}

VelSkivIconLabel::~VelSkivIconLabel()
{
    // A given icon can outlive the label, and these connections call back into it.
    for (const VelConnection &connection : m_iconConnections)
        VelObject::disconnect(connection);
}

// Moves the connections to the icon that is current now, so it has to run after each change of
// m_givenIcon.
void VelSkivIconLabel::watchIcon()
{
    for (const VelConnection &connection : m_iconConnections)
        VelObject::disconnect(connection);
    m_iconConnections.clear();
    VelSkivIcon *icon = this->icon();
    const VelMetaObject &mo = VelSkivIcon::staticMetaObject;
    for (const char *signal : {"nameChanged", "sourceChanged", "widthChanged", "heightChanged", "colorChanged"})
        m_iconConnections.push_back(
            VelObject::connect(icon, mo.indexOfSignal(signal), this, [this](void **) { relayout(); }));
    // The label's own icon is its child and needs no watching for destruction; a given one may go
    // at any time.
    if (icon != m_ownIcon) {
        static const int destroyed = VelObject::staticMetaObject.indexOfSignal("destroyed");
        m_iconConnections.push_back(VelObject::connect(icon, destroyed, this, [this](void **) {
            // Dropping the pointer first makes icon() fall back to the label's own icon, so the
            // calls below connect to that one and lay it out.
            m_givenIcon = nullptr;
            watchIcon();
            relayout();
            velEmit(this, IconChanged);
        }));
    }
}

void VelSkivIconLabel::setIcon(VelSkivIcon *icon)
{
    // Assigning the label's own icon means the same as giving none, so a null m_givenIcon is the
    // only form of that state.
    if (icon == m_ownIcon)
        icon = nullptr;
    if (icon == m_givenIcon.data())
        return;
    m_givenIcon = icon;
    watchIcon();
    relayout();
    velEmit(this, IconChanged);
}

void VelSkivIconLabel::setText(const std::string &text)
{
    if (!m_textProperties.setText(text))
        return;
    relayout();
    velEmit(this, TextChanged);
}

void VelSkivIconLabel::setFont(const VelFont &font)
{
    if (!m_textProperties.setFont(font))
        return;
    relayout();
    velEmit(this, FontChanged);
}

void VelSkivIconLabel::setColor(VelColor color)
{
    // Colour affects neither size nor position, so no layout is needed.
    if (m_textProperties.setColor(color))
        velEmit(this, ColorChanged);
}

void VelSkivIconLabel::setDisplay(Display display)
{
    if (display == m_display)
        return;
    m_display = display;
    relayout();
    velEmit(this, DisplayChanged);
}

void VelSkivIconLabel::setSpacing(double spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    relayout();
    velEmit(this, SpacingChanged);
}

void VelSkivIconLabel::setMirrored(bool mirrored)
{
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    relayout();
    velEmit(this, MirroredChanged);
}

void VelSkivIconLabel::setAlignment(int alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    relayout();
    velEmit(this, AlignmentChanged);
}

// The sides are numbered 0 top, 1 left, 2 right and 3 bottom; relayout() reads m_padding in the
// same order.
void VelSkivIconLabel::setPadding(int side, double padding, Signal signal)
{
    if (padding == m_padding[side])
        return;
    m_padding[side] = padding;
    relayout();
    velEmit(this, signal);
}

void VelSkivIconLabel::setTopPadding(double padding) { setPadding(0, padding, TopPaddingChanged); }
void VelSkivIconLabel::setLeftPadding(double padding) { setPadding(1, padding, LeftPaddingChanged); }
void VelSkivIconLabel::setRightPadding(double padding) { setPadding(2, padding, RightPaddingChanged); }
void VelSkivIconLabel::setBottomPadding(double padding) { setPadding(3, padding, BottomPaddingChanged); }

void VelSkivIconLabel::geometryChange(unsigned changed)
{
    VelSkivItem::geometryChange(changed);
    if (changed & VelSkivItemChangeListener::Size)
        relayout();
}

void VelSkivIconLabel::componentComplete()
{
    VelSkivItem::componentComplete();
    // The setters called while the item was being built left without a layout, and this call makes
    // up for them.
    relayout();
}

void VelSkivIconLabel::relayout()
{
    // While a document builds the item its properties arrive one by one: lay out once, at the end.
    if (!isComponentComplete())
        return;
    const VelSkivIcon *icon = this->icon();
    const bool showIcon = m_display != TextOnly && !icon->isEmpty();
    const std::string &text = m_textProperties.text();
    const bool showText = m_display != IconOnly && !text.empty();

    double iconWidth = 0;
    double iconHeight = 0;
    if (showIcon) {
        // The image is measured only if a dimension is not given and the source differs from the
        // last one measured. A failed measurement is kept too, so it is not repeated on each
        // layout.
        if ((icon->width() <= 0 || icon->height() <= 0) && !icon->source().isEmpty() &&
            !(icon->source() == m_imageSource)) {
            m_imageSource = icon->source();
            m_imageSize = velSkivImageSize(m_imageSource, this);
        }
        const bool hasImage = !icon->source().isEmpty() && m_imageSize;
        // Each dimension falls back on its own, without regard to proportions: a given width of 16
        // with no height and an image of 32 by 24 makes 16 by 24.
        iconWidth = icon->width() > 0 ? icon->width() : hasImage ? m_imageSize->width : 0;
        iconHeight = icon->height() > 0 ? icon->height() : hasImage ? m_imageSize->height : 0;
    }
    double textWidth = 0;
    double textHeight = 0;
    if (showText) {
        textWidth = m_textProperties.metrics().advance(text);
        textHeight = m_textProperties.metrics().lineHeight();
    }
    // When one part is hidden or empty, the combined modes act like a single one, and no spacing
    // is added.
    const bool both = showIcon && showText;
    const bool beside = both && m_display == TextBesideIcon;
    const bool under = both && m_display == TextUnderIcon;
    // The text width is a parameter because this runs twice: with the full text for the implicit
    // size, and with the possibly cut text for placing the block. An icon of 16, a spacing of 6
    // and a text of 40 make 62 beside each other and 40 when stacked.
    const auto contentWidth = [&](double text) {
        return beside ? iconWidth + m_spacing + text : under ? std::max(iconWidth, text) : showIcon ? iconWidth : text;
    };
    const double contentHeight = beside     ? std::max(iconHeight, textHeight)
                                 : under    ? iconHeight + m_spacing + textHeight
                                 : showIcon ? iconHeight
                                            : textHeight;
    const double top = m_padding[0];
    const double left = m_padding[1];
    const double right = m_padding[2];
    const double bottom = m_padding[3];
    // Based on the full text, so that cutting it does not shrink the size the label asks for. It
    // is set before width() and height() are read, in case they follow it.
    setImplicitSize(contentWidth(textWidth) + left + right, contentHeight + top + bottom);

    // The room inside the paddings; text that does not fit is cut.
    const double roomWidth = std::max(0.0, width() - left - right);
    const double roomHeight = std::max(0.0, height() - top - bottom);
    // Only beside an icon does the text have to share the width: a room of 50 with an icon of 16
    // and a spacing of 6 leaves 28.
    const double textRoom = std::max(0.0, beside ? roomWidth - iconWidth - m_spacing : roomWidth);
    m_displayedText = showText ? text : std::string();
    if (showText && textWidth > textRoom) {
        m_displayedText = m_textProperties.metrics().elided(text, VelSkivNamespace::ElideRight, textRoom);
        // The text takes the whole remaining room, not the exact width of the shortened string, so
        // the block still adds up to the room when the icon fits.
        textWidth = textRoom;
    }
    const double blockWidth = contentWidth(textWidth);

    // Mirroring swaps left and right in the alignment; the order of icon and text is reversed
    // separately further down.
    const int alignment = m_mirrored ? VelSkivNamespace::mirroredHorizontalAlignment(m_alignment) : m_alignment;
    // Left is tested before right, and neither means centred. With a left padding of 4, a room of
    // 100 and a block of 62, x is 4 for left, 42 for right and 23 for centred.
    const double x = alignment & VelSkivNamespace::AlignLeft    ? left
                     : alignment & VelSkivNamespace::AlignRight ? left + roomWidth - blockWidth
                                                                : left + (roomWidth - blockWidth) / 2;
    // Content taller than the room is not shrunk: 30 in a room of 20, centred, starts 5 above the
    // top padding.
    const double y = alignment & VelSkivNamespace::AlignTop      ? top
                     : alignment & VelSkivNamespace::AlignBottom ? top + roomHeight - contentHeight
                                                                 : top + (roomHeight - contentHeight) / 2;
    // Both are reset because the branches below may set just one, and a part that is no longer
    // shown must not keep its old place.
    m_iconRect = {};
    m_textRect = {};
    if (beside) {
        // With x at 23, a block of 62, an icon of 16 and a spacing of 6, the icon is at 23 and the
        // text at 45; mirrored, the text is at 23 and the icon at 69.
        const double iconX = m_mirrored ? x + blockWidth - iconWidth : x;
        const double textX = m_mirrored ? x : x + iconWidth + m_spacing;
        m_iconRect = {iconX, y + (contentHeight - iconHeight) / 2, iconWidth, iconHeight};
        m_textRect = {textX, y + (contentHeight - textHeight) / 2, textWidth, textHeight};
    } else if (under) {
        // Both parts are centred on the wider one whatever the alignment, which only moves the
        // block: an icon of 16 over a text of 40 is set in by 12.
        m_iconRect = {x + (blockWidth - iconWidth) / 2, y, iconWidth, iconHeight};
        m_textRect = {x + (blockWidth - textWidth) / 2, y + iconHeight + m_spacing, textWidth, textHeight};
    } else if (showIcon) {
        m_iconRect = {x, y, iconWidth, iconHeight};
    } else if (showText) {
        m_textRect = {x, y, textWidth, textHeight};
    }
}
