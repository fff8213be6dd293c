#include <velk/skiv/text.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivText::staticMetaObject =
    VelMetaObjectBuilder<VelSkivText>("VelSkivText", &VelSkivItem::staticMetaObject)
        .enumeration("HAlignment", {{"AlignLeft", AlignLeft},
                                    {"AlignRight", AlignRight},
                                    {"AlignHCenter", AlignHCenter},
                                    {"AlignJustify", AlignJustify}})
        .enumeration("VAlignment",
                     {{"AlignTop", AlignTop}, {"AlignBottom", AlignBottom}, {"AlignVCenter", AlignVCenter}})
        .enumeration("TextElideMode", {{"ElideLeft", ElideLeft},
                                       {"ElideRight", ElideRight},
                                       {"ElideMiddle", ElideMiddle},
                                       {"ElideNone", ElideNone}})
        .enumeration("WrapMode", {{"NoWrap", NoWrap},
                                  {"WordWrap", WordWrap},
                                  {"WrapAnywhere", WrapAnywhere},
                                  {"WrapAtWordBoundaryOrAnywhere", WrapAtWordBoundaryOrAnywhere},
                                  {"Wrap", Wrap}})
        .enumeration(
            "RenderType",
            {{"QtRendering", QtRendering}, {"NativeRendering", NativeRendering}, {"CurveRendering", CurveRendering}})
        .enumeration("TextFormat", {{"PlainText", PlainText},
                                    {"RichText", RichText},
                                    {"AutoText", AutoText},
                                    {"MarkdownText", MarkdownText},
                                    {"StyledText", StyledText}})
        .signals({VEL_SKIV_TEXT_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("text", &VelSkivText::text, &VelSkivText::setText, "textChanged")
        .property("font", &VelSkivText::font, &VelSkivText::setFont, "fontChanged")
        .property("color", &VelSkivText::color, &VelSkivText::setColor, "colorChanged")
        .property("horizontalAlignment", &VelSkivText::horizontalAlignment, &VelSkivText::setHorizontalAlignment,
                  "horizontalAlignmentChanged", 0, "HAlignment")
        .readOnlyProperty("effectiveHorizontalAlignment", &VelSkivText::effectiveHorizontalAlignment,
                          "effectiveHorizontalAlignmentChanged", 0, "HAlignment")
        .property("verticalAlignment", &VelSkivText::verticalAlignment, &VelSkivText::setVerticalAlignment,
                  "verticalAlignmentChanged", 0, "VAlignment")
        .property("elide", &VelSkivText::elide, &VelSkivText::setElide, "elideChanged", 0, "TextElideMode")
        .property("wrapMode", &VelSkivText::wrapMode, &VelSkivText::setWrapMode, "wrapModeChanged", 0, "WrapMode")
        .property("renderType", &VelSkivText::renderType, &VelSkivText::setRenderType, "renderTypeChanged", 0,
                  "RenderType")
        .property("textFormat", &VelSkivText::textFormat, &VelSkivText::setTextFormat, "textFormatChanged", 0,
                  "TextFormat")
        .property("padding", &VelSkivText::padding, &VelSkivText::setPadding, "paddingChanged")
        .property("topPadding", &VelSkivText::topPadding, &VelSkivText::setTopPadding, &VelSkivText::resetTopPadding,
                  "topPaddingChanged")
        .property("leftPadding", &VelSkivText::leftPadding, &VelSkivText::setLeftPadding,
                  &VelSkivText::resetLeftPadding, "leftPaddingChanged")
        .property("rightPadding", &VelSkivText::rightPadding, &VelSkivText::setRightPadding,
                  &VelSkivText::resetRightPadding, "rightPaddingChanged")
        .property("bottomPadding", &VelSkivText::bottomPadding, &VelSkivText::setBottomPadding,
                  &VelSkivText::resetBottomPadding, "bottomPaddingChanged")
        .readOnlyProperty("lineCount", &VelSkivText::lineCount, "lineCountChanged")
        .readOnlyProperty("contentWidth", &VelSkivText::contentWidth, "contentSizeChanged")
        .readOnlyProperty("contentHeight", &VelSkivText::contentHeight, "contentSizeChanged")
        .readOnlyProperty("truncated", &VelSkivText::truncated, "truncatedChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivText, VelSkivItem)

VelSkivText::VelSkivText(VelSkivItem *parent) : VelSkivItem(parent) { relayout(); }

VelSkivText::~VelSkivText() = default;

void VelSkivText::setText(const std::string &text)
{
    if (!m_properties.setText(text))
        return;
    relayout();
    velEmit(this, TextChanged);
}

void VelSkivText::setFont(const VelFont &font)
{
    if (!m_properties.setFont(font))
        return;
    velSkivWarnOfOversizedFont(this, font);
    relayout();
    velEmit(this, FontChanged);
}

void VelSkivText::setColor(VelColor color)
{
    if (m_properties.setColor(color))
        velEmit(this, ColorChanged);
}

void VelSkivText::setHorizontalAlignment(HAlignment alignment)
{
    if (!velUpdateProperty(this, HorizontalAlignmentChanged, m_hAlign, alignment))
        return;
    velEmit(this, EffectiveHorizontalAlignmentChanged);
}

VelSkivText::HAlignment VelSkivText::effectiveHorizontalAlignment() const
{
    return isMirrored() ? HAlignment(VelSkivNamespace::mirroredHorizontalAlignment(m_hAlign)) : m_hAlign;
}

void VelSkivText::setVerticalAlignment(VAlignment alignment)
{
    velUpdateProperty(this, VerticalAlignmentChanged, m_vAlign, alignment);
}

void VelSkivText::setElide(TextElideMode elide)
{
    if (elide == m_elide)
        return;
    m_elide = elide;
    relayout();
    velEmit(this, ElideChanged);
}

void VelSkivText::setWrapMode(WrapMode mode)
{
    if (mode == m_wrapMode)
        return;
    m_wrapMode = mode;
    relayout();
    velEmit(this, WrapModeChanged);
}

void VelSkivText::setRenderType(RenderType type) { velUpdateProperty(this, RenderTypeChanged, m_renderType, type); }

void VelSkivText::setTextFormat(TextFormat format) { velUpdateProperty(this, TextFormatChanged, m_textFormat, format); }

void VelSkivText::setPadding(double padding)
{
    if (velSameValue(padding, m_padding))
        return;
    double before[4];
    for (int side : {Top, Left, Right, Bottom})
        before[side] = sidePadding(Side(side));
    m_padding = padding;
    relayout();
    velEmit(this, PaddingChanged);
    for (int side : {Top, Left, Right, Bottom}) {
        if (!velSameValue(before[side], sidePadding(Side(side))))
            velEmit(this, sidePaddingSignals[side]);
    }
}

void VelSkivText::setSidePadding(Side side, std::optional<double> padding)
{
    const double before = sidePadding(side);
    m_sidePadding[side] = padding;
    if (velSameValue(before, sidePadding(side)))
        return;
    relayout();
    velEmit(this, sidePaddingSignals[side]);
}

void VelSkivText::geometryChange(unsigned changed)
{
    VelSkivItem::geometryChange(changed);
    if ((changed & VelSkivItemChangeListener::Width) && (m_wrapMode != NoWrap || m_elide != ElideNone))
        relayout();
}

void VelSkivText::itemChange(Change change, VelSkivItem *other)
{
    VelSkivItem::itemChange(change, other);
    if (change == Change::MirrorHasChanged && (m_hAlign & (AlignLeft | AlignRight)))
        velEmit(this, EffectiveHorizontalAlignmentChanged);
}

void VelSkivText::componentComplete()
{
    VelSkivItem::componentComplete();
    relayout();
}

void VelSkivText::relayout()
{
    // While a document builds the item its properties arrive one by one: lay out once, at the end.
    if (!isComponentComplete())
        return;
    const VelSkivTextMetrics &metrics = m_properties.metrics();
    const std::string &text = m_properties.text();
    const double lineHeight = metrics.lineHeight();
    const std::vector<std::string> natural = metrics.lines(text, NoWrap, 0);
    double naturalWidth = 0;
    for (const std::string &line : natural)
        naturalWidth = std::max(naturalWidth, metrics.advance(line));

    const double horizontalPadding = leftPadding() + rightPadding();
    const double room = std::max(0.0, width() - horizontalPadding);
    const bool bounded = isWidthValid();
    std::vector<std::string> lines = bounded && m_wrapMode != NoWrap ? metrics.lines(text, m_wrapMode, room) : natural;
    bool truncated = false;
    double contentWidth = 0;
    for (std::string &line : lines) {
        if (bounded && m_elide != ElideNone) {
            std::string cut = metrics.elided(line, m_elide, room);
            if (cut != line) {
                truncated = true;
                line = std::move(cut);
            }
        }
        contentWidth = std::max(contentWidth, metrics.advance(line));
    }
    const double contentHeight = double(lines.size()) * lineHeight;
    const bool countChanged = lines.size() != m_lines.size();
    const bool sizeChanged = contentWidth != m_contentWidth || contentHeight != m_contentHeight;
    const bool truncatedChanged = truncated != m_truncated;
    m_lines = std::move(lines);
    m_contentWidth = contentWidth;
    m_contentHeight = contentHeight;
    m_truncated = truncated;

    const bool wrapped = bounded && m_wrapMode != NoWrap;
    setImplicitSize(naturalWidth + horizontalPadding,
                    (wrapped ? contentHeight : double(natural.size()) * lineHeight) + topPadding() + bottomPadding());
    if (countChanged)
        velEmit(this, LineCountChanged);
    if (sizeChanged)
        velEmit(this, ContentSizeChanged);
    if (truncatedChanged)
        velEmit(this, TruncatedChanged);
}
