#pragma once

#include <optional>
#include <string>
#include <vector>

#include <velk/color.h>
#include <velk/font.h>
#include <velk/skiv/image_size.h>
#include <velk/skiv/item.h>
#include <velk/skiv/text_properties.h>

class VelSkivIcon;

// Where IconLabel puts a part: a rectangle in the item's coordinates.
struct VelSkivIconLabelRect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const VelSkivIconLabelRect &) const = default;
};

// The icon and text of a button or delegate (`IconLabel` of VelkSkiv.Controls.impl).
//
// `display` (the values of the buttons' Display) picks what shows: the icon (when not empty), the text
// (when not empty), or both, the text beside the icon or under it, `spacing` apart. The two together are
// aligned by `alignment` (VelSkivNamespace alignment flags, centred by default) inside the item less its
// paddings; `mirrored` swaps left and right. Text wider than the room left is elided at its end.
//
// The implicit size is that of the parts shown plus the paddings. The icon counts with its set width and
// height, or else the size of its image; the text with its advance and the line height in `font`. The text,
// font and colour are kept as the Text item keeps them.
class VEL_EXPORT VelSkivIconLabel : public VelSkivItem
{
    VEL_OBJECT(VelSkivIconLabel)

public:
    enum Display : int { IconOnly, TextOnly, TextBesideIcon, TextUnderIcon };

    explicit VelSkivIconLabel(VelSkivItem *parent = nullptr);
    ~VelSkivIconLabel() override;

    // The icon shown: one given (a button's icon, followed as it changes) or the item's own.
    VelSkivIcon *icon() const { return m_givenIcon ? m_givenIcon.data() : m_ownIcon; }
    void setIcon(VelSkivIcon *icon);
    const std::string &text() const { return m_textProperties.text(); }
    void setText(const std::string &text);
    VelFont font() const { return m_textProperties.font(); }
    void setFont(const VelFont &font);
    VelColor color() const { return m_textProperties.color(); }
    void setColor(VelColor color);
    Display display() const { return m_display; }
    void setDisplay(Display display);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    double topPadding() const { return m_padding[0]; }
    void setTopPadding(double padding);
    double leftPadding() const { return m_padding[1]; }
    void setLeftPadding(double padding);
    double rightPadding() const { return m_padding[2]; }
    void setRightPadding(double padding);
    double bottomPadding() const { return m_padding[3]; }
    void setBottomPadding(double padding);

    // The laid-out parts; a part not shown has an empty rectangle.
    VelSkivIconLabelRect iconRect() const { return m_iconRect; }
    VelSkivIconLabelRect textRect() const { return m_textRect; }
    // The text as drawn (elided to its room).
    const std::string &displayedText() const { return m_displayedText; }

    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ICON_LABEL_SIGNALS(X)          \
    X(IconChanged, iconChanged)                 \
    X(TextChanged, textChanged)                 \
    X(FontChanged, fontChanged)                 \
    X(ColorChanged, colorChanged)               \
    X(DisplayChanged, displayChanged)           \
    X(SpacingChanged, spacingChanged)           \
    X(MirroredChanged, mirroredChanged)         \
    X(AlignmentChanged, alignmentChanged)       \
    X(TopPaddingChanged, topPaddingChanged)     \
    X(LeftPaddingChanged, leftPaddingChanged)   \
    X(RightPaddingChanged, rightPaddingChanged) \
    X(BottomPaddingChanged, bottomPaddingChanged)
    enum Signal { VEL_SKIV_ICON_LABEL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void geometryChange(unsigned changed) override;

private:
    void setPadding(int side, double padding, Signal signal);
    void watchIcon();
    void relayout();

    VelSkivIcon *m_ownIcon;
    VelPointer<VelSkivIcon> m_givenIcon;
    std::vector<VelConnection> m_iconConnections;
    VelUrl m_imageSource; // the icon image whose size is known
    std::optional<VelSkivImageSize> m_imageSize;
    VelSkivTextProperties m_textProperties;
    Display m_display = TextBesideIcon;
    double m_spacing = 0;
    bool m_mirrored = false;
    int m_alignment;
    double m_padding[4] = {0, 0, 0, 0}; // top, left, right, bottom
    VelSkivIconLabelRect m_iconRect;
    VelSkivIconLabelRect m_textRect;
    std::string m_displayedText;
};
