/*
 * Lays out a header above and a footer below a pane's content, with the spacing between them. Both
 * bars go through setBar, which swaps the part, signals, refreshes the recorded implicit sizes and
 * lays out again. The page listens to its bars: a change of height or visibility reruns
 * layoutContent, a change of implicit size reruns updateBarSizes, and a destroyed bar does both.
 * Positions and sizes that were set explicitly are left alone.
 */
#include <velk/controls/page.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

#include "part_size_signals.h"

const VelMetaObject VelSkivPage::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPage>("VelSkivPage", &VelSkivPane::staticMetaObject)
        .signals({VEL_SKIV_PAGE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("title", &VelSkivPage::title, &VelSkivPage::setTitle, "titleChanged")
        .property("header", &VelSkivPage::header, &VelSkivPage::setHeader, "headerChanged")
        .property("footer", &VelSkivPage::footer, &VelSkivPage::setFooter, "footerChanged")
        .readOnlyProperty("implicitHeaderWidth", &VelSkivPage::implicitHeaderWidth, "implicitHeaderWidthChanged")
        .readOnlyProperty("implicitHeaderHeight", &VelSkivPage::implicitHeaderHeight, "implicitHeaderHeightChanged")
        .readOnlyProperty("implicitFooterWidth", &VelSkivPage::implicitFooterWidth, "implicitFooterWidthChanged")
        .readOnlyProperty("implicitFooterHeight", &VelSkivPage::implicitFooterHeight, "implicitFooterHeightChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPage, VelSkivPane)

VelSkivPage::VelSkivPage(VelSkivItem *parent) : VelSkivPane(parent)
{
    static const int signal = VelSkivControl::staticMetaObject.indexOfSignal("spacingChanged");
    m_spacingChanged = VelObject::connect(this, signal, &VelSkivPage::spacingChanged, this);
}

VelSkivPage::~VelSkivPage()
{
    VelObject::disconnect(m_spacingChanged);
    // A bar can outlive the page and would otherwise keep a listener that is gone.
    for (VelSkivItem *bar : {m_header, m_footer})
        if (bar)
            bar->removeChangeListener(this);
}

void VelSkivPage::setTitle(const std::string &title) { velUpdateProperty(this, TitleChanged, m_title, title); }

void VelSkivPage::setHeader(VelSkivItem *header) { setBar(m_header, header, HeaderChanged); }

void VelSkivPage::setFooter(VelSkivItem *footer) { setBar(m_footer, footer, FooterChanged); }

// The slot is m_header or m_footer by reference, so one routine serves both, and handlers of the
// signal read the new bar.
void VelSkivPage::setBar(VelSkivItem *&slot, VelSkivItem *item, Signal changed)
{
    if (!replacePart(slot, item))
        return;
    velEmit(this, changed);
    updateBarSizes();
    layoutContent();
}

void VelSkivPage::updateBarSizes()
{
    // Both records are brought up to date before the first signal, so a handler that reads the
    // other bar's size does not get an old one.
    const unsigned header = m_headerSize.update(m_header);
    const unsigned footer = m_footerSize.update(m_footer);
    velSkivEmitPartSizeChanges(this, header, ImplicitHeaderWidthChanged, ImplicitHeaderHeightChanged);
    velSkivEmitPartSizeChanges(this, footer, ImplicitFooterWidthChanged, ImplicitFooterHeightChanged);
}

namespace {

// The height a header or footer takes from the content: none while it is hidden or has no height.
double shownHeight(const VelSkivItem *bar)
{
    const double height = bar && bar->isVisible() ? VelSkivPartSize::counted(bar->height()) : 0;
    return std::max(0.0, height);
}

} // namespace

void VelSkivPage::layoutContent()
{
    const double headerHeight = shownHeight(m_header);
    const double footerHeight = shownHeight(m_footer);
    // The spacing counts only next to a bar that takes height: with a header of 40 and a spacing
    // of 6 the content starts 46 below the top padding, and with no header right at it.
    const double above = headerHeight > 0 ? headerHeight + spacing() : 0;
    const double below = footerHeight > 0 ? footerHeight + spacing() : 0;
    if (VelSkivItem *content = contentItem()) {
        if (!content->isXSet())
            content->setLayoutX(leftPadding());
        if (!content->isYSet())
            content->setLayoutY(topPadding() + above);
        if (!content->isWidthSet())
            content->setLayoutWidth(availableWidth());
        // With 500 available, 46 above and 36 below, the content gets 418; when the bars need more
        // than there is, it gets 0 and not a negative height.
        if (!content->isHeightSet())
            content->setLayoutHeight(std::max(0.0, availableHeight() - above - below));
    }
    if (m_header && !m_header->isWidthSet())
        m_header->setLayoutWidth(width());
    if (m_footer) {
        if (!m_footer->isYSet())
            m_footer->setLayoutY(height() - footerHeight);
        if (!m_footer->isWidthSet())
            m_footer->setLayoutWidth(width());
    }
}

void VelSkivPage::spacingChanged(void *page, void **) { static_cast<VelSkivPage *>(page)->layoutContent(); }

void VelSkivPage::itemGeometryChanged(VelSkivItem *item, unsigned changed)
{
    VelSkivPane::itemGeometryChanged(item, changed);
    // Width changes are skipped: the bars' widths do not enter the vertical split, and
    // layoutContent sets them itself.
    if ((item == m_header || item == m_footer) && (changed & Height))
        layoutContent();
}

void VelSkivPage::itemVisibilityChanged(VelSkivItem *item)
{
    VelSkivPane::itemVisibilityChanged(item);
    if (item == m_header || item == m_footer)
        layoutContent();
}

void VelSkivPage::itemImplicitSizeChanged(VelSkivItem *item)
{
    VelSkivPane::itemImplicitSizeChanged(item);
    if (item == m_header || item == m_footer)
        updateBarSizes();
}

void VelSkivPage::itemDestroyed(VelSkivItem *item)
{
    // The pointer is cleared before the signal and before the calls below, which would otherwise
    // read the item being destroyed.
    if (item == m_header) {
        m_header = nullptr;
        velEmit(this, HeaderChanged);
    }
    if (item == m_footer) {
        m_footer = nullptr;
        velEmit(this, FooterChanged);
    }
    VelSkivPane::itemDestroyed(item);
    updateBarSizes();
    layoutContent();
}
