#pragma once

#include <optional>
#include <string>
#include <vector>

#include <velk/color.h>
#include <velk/font.h>
#include <velk/skiv/item.h>
#include <velk/skiv/text_properties.h>

// A text in one font. Its implicit size is that of its lines in the font's metrics; with a wrap mode and a
// set width the lines wrap at the width, and with an elide mode a line too wide for a set width is cut
// with an ellipsis (`truncated` then holds). The paddings lie around the text: they add to the implicit size
// and take from the width that the text wraps and elides at. A side's padding follows `padding` until it is
// set, and again once reset.
class VEL_EXPORT VelSkivText : public VelSkivItem
{
    VEL_OBJECT(VelSkivText)

public:
    enum HAlignment : int { AlignLeft = 0x1, AlignRight = 0x2, AlignHCenter = 0x4, AlignJustify = 0x8 };
    enum VAlignment : int { AlignTop = 0x20, AlignBottom = 0x40, AlignVCenter = 0x80 };
    enum TextElideMode : int { ElideLeft, ElideRight, ElideMiddle, ElideNone };
    enum WrapMode : int { NoWrap = 0, WordWrap = 1, WrapAnywhere = 3, WrapAtWordBoundaryOrAnywhere = 4, Wrap = 4 };
    enum RenderType : int { QtRendering, NativeRendering, CurveRendering };
    enum TextFormat : int { PlainText, RichText, AutoText, MarkdownText, StyledText };

    explicit VelSkivText(VelSkivItem *parent = nullptr);
    ~VelSkivText() override;

    const std::string &text() const { return m_properties.text(); }
    void setText(const std::string &text);
    VelFont font() const { return m_properties.font(); }
    void setFont(const VelFont &font);
    VelColor color() const { return m_properties.color(); }
    void setColor(VelColor color);
    HAlignment horizontalAlignment() const { return m_hAlign; }
    void setHorizontalAlignment(HAlignment alignment);
    // The alignment as laid out: left and right swap in a mirrored layout.
    HAlignment effectiveHorizontalAlignment() const;
    VAlignment verticalAlignment() const { return m_vAlign; }
    void setVerticalAlignment(VAlignment alignment);
    TextElideMode elide() const { return m_elide; }
    void setElide(TextElideMode elide);
    WrapMode wrapMode() const { return m_wrapMode; }
    void setWrapMode(WrapMode mode);
    RenderType renderType() const { return m_renderType; }
    void setRenderType(RenderType type);
    TextFormat textFormat() const { return m_textFormat; }
    void setTextFormat(TextFormat format);
    double padding() const { return m_padding; }
    void setPadding(double padding);
    double topPadding() const { return sidePadding(Top); }
    void setTopPadding(double padding) { setSidePadding(Top, padding); }
    void resetTopPadding() { resetSidePadding(Top); }
    double leftPadding() const { return sidePadding(Left); }
    void setLeftPadding(double padding) { setSidePadding(Left, padding); }
    void resetLeftPadding() { resetSidePadding(Left); }
    double rightPadding() const { return sidePadding(Right); }
    void setRightPadding(double padding) { setSidePadding(Right, padding); }
    void resetRightPadding() { resetSidePadding(Right); }
    double bottomPadding() const { return sidePadding(Bottom); }
    void setBottomPadding(double padding) { setSidePadding(Bottom, padding); }
    void resetBottomPadding() { resetSidePadding(Bottom); }

    int lineCount() const { return int(m_lines.size()); }
    // The lines as laid out (wrapped, elided).
    const std::vector<std::string> &lines() const { return m_lines; }
    double contentWidth() const { return m_contentWidth; }
    double contentHeight() const { return m_contentHeight; }
    bool truncated() const { return m_truncated; }

    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TEXT_SIGNALS(X)                                                \
    X(TextChanged, textChanged)                                                 \
    X(FontChanged, fontChanged)                                                 \
    X(ColorChanged, colorChanged)                                               \
    X(HorizontalAlignmentChanged, horizontalAlignmentChanged)                   \
    X(VerticalAlignmentChanged, verticalAlignmentChanged)                       \
    X(ElideChanged, elideChanged)                                               \
    X(WrapModeChanged, wrapModeChanged)                                         \
    X(RenderTypeChanged, renderTypeChanged)                                     \
    X(TextFormatChanged, textFormatChanged)                                     \
    X(LineCountChanged, lineCountChanged)                                       \
    X(ContentSizeChanged, contentSizeChanged)                                   \
    X(TruncatedChanged, truncatedChanged)                                       \
    X(EffectiveHorizontalAlignmentChanged, effectiveHorizontalAlignmentChanged) \
    X(PaddingChanged, paddingChanged)                                           \
    X(TopPaddingChanged, topPaddingChanged)                                     \
    X(LeftPaddingChanged, leftPaddingChanged)                                   \
    X(RightPaddingChanged, rightPaddingChanged)                                 \
    X(BottomPaddingChanged, bottomPaddingChanged)
    enum Signal { VEL_SKIV_TEXT_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void geometryChange(unsigned changed) override;
    void itemChange(Change change, VelSkivItem *other) override;

private:
    enum Side { Top, Left, Right, Bottom };
    static constexpr Signal sidePaddingSignals[] = {TopPaddingChanged, LeftPaddingChanged, RightPaddingChanged,
                                                    BottomPaddingChanged};
    double sidePadding(Side side) const { return m_sidePadding[side].value_or(m_padding); }
    void setSidePadding(Side side, std::optional<double> padding);
    void resetSidePadding(Side side) { setSidePadding(side, std::nullopt); }
    void relayout();

    VelSkivTextProperties m_properties;
    HAlignment m_hAlign = AlignLeft;
    VAlignment m_vAlign = AlignTop;
    TextElideMode m_elide = ElideNone;
    WrapMode m_wrapMode = NoWrap;
    RenderType m_renderType = QtRendering;
    TextFormat m_textFormat = AutoText;
    std::vector<std::string> m_lines;
    double m_contentWidth = 0;
    double m_contentHeight = 0;
    bool m_truncated = false;
    double m_padding = 0;
    std::optional<double> m_sidePadding[4];
};
