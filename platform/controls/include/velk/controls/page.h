#pragma once

#include <string>

#include <velk/controls/pane.h>
#include <velk/controls/part_size.h>

// The page template (`Page`): a pane with a `title` and an optional header and footer item. The header lies
// along the page's top edge and the footer along its bottom edge, each as wide as the page; the content item
// keeps the paddings and gives up the height of each of them that shows (visible and higher than 0), with
// `spacing` between it and that one. The implicit header and footer sizes are those items' implicit sizes,
// as VelSkivPartSize counts them.
class VEL_EXPORT VelSkivPage : public VelSkivPane
{
    VEL_OBJECT(VelSkivPage)

public:
    explicit VelSkivPage(VelSkivItem *parent = nullptr);
    ~VelSkivPage() override;

    const std::string &title() const { return m_title; }
    void setTitle(const std::string &title);
    VelSkivItem *header() const { return m_header; }
    void setHeader(VelSkivItem *header);
    VelSkivItem *footer() const { return m_footer; }
    void setFooter(VelSkivItem *footer);
    double implicitHeaderWidth() const { return m_headerSize.width(); }
    double implicitHeaderHeight() const { return m_headerSize.height(); }
    double implicitFooterWidth() const { return m_footerSize.width(); }
    double implicitFooterHeight() const { return m_footerSize.height(); }

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_PAGE_SIGNALS(X)                                \
    X(TitleChanged, titleChanged)                               \
    X(HeaderChanged, headerChanged)                             \
    X(FooterChanged, footerChanged)                             \
    X(ImplicitHeaderWidthChanged, implicitHeaderWidthChanged)   \
    X(ImplicitHeaderHeightChanged, implicitHeaderHeightChanged) \
    X(ImplicitFooterWidthChanged, implicitFooterWidthChanged)   \
    X(ImplicitFooterHeightChanged, implicitFooterHeightChanged)
    enum Signal { VEL_SKIV_PAGE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void layoutContent() override;

    void itemGeometryChanged(VelSkivItem *item, unsigned changed) override;
    void itemVisibilityChanged(VelSkivItem *item) override;
    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void itemDestroyed(VelSkivItem *item) override;

private:
    void setBar(VelSkivItem *&slot, VelSkivItem *item, Signal changed);
    void updateBarSizes();
    static void spacingChanged(void *page, void **args);

    std::string m_title;
    VelSkivItem *m_header = nullptr;
    VelSkivItem *m_footer = nullptr;
    VelSkivPartSize m_headerSize;
    VelSkivPartSize m_footerSize;
    VelConnection m_spacingChanged;
};
