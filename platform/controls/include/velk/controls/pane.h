#pragma once

#include <velk/morl/list_property.h>
#include <velk/controls/content_size.h>
#include <velk/controls/control.h>

// The pane template (`Pane`): a control that holds other items. The items a document declares inside it go
// into its content item, a plain item of its own until another is set. Its content size is
// VelSkivContentSize's, by which a look sizes the pane around what it holds.
class VEL_EXPORT VelSkivPane : public VelSkivControl
{
    VEL_OBJECT(VelSkivPane)

public:
    explicit VelSkivPane(VelSkivItem *parent = nullptr);
    ~VelSkivPane() override;

    double contentWidth() const { return m_contentSize.width(); }
    void setContentWidth(double width) { m_contentSize.setWidth(width); }
    void resetContentWidth() { m_contentSize.resetWidth(); }
    double contentHeight() const { return m_contentSize.height(); }
    void setContentHeight(double height) { m_contentSize.setHeight(height); }
    void resetContentHeight() { m_contentSize.resetHeight(); }

    // What a document declares inside the pane: appended, an object joins the content item as it would join
    // an item's data (the pane itself while there is no content item).
    VelMorlListProperty<VelObject> contentData() const;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_PANE_SIGNALS(X)                \
    X(ContentWidthChanged, contentWidthChanged) \
    X(ContentHeightChanged, contentHeightChanged)
    enum Signal { VEL_SKIV_PANE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelSkivPane(VelSkivTheme::Scope fontScope, VelSkivItem *parent);

    // Where a declared object goes: the content item's data (the pane itself while there is none).
    virtual void addContent(VelObject *object);
    // The item whose size is the content size: the content item, unless a kind of pane holds its content
    // further in.
    virtual VelSkivItem *sizedContent() const { return contentItem(); }
    // Follows sizedContent() again, after it changed.
    void followSizedContent() { m_contentSize.setContentItem(sizedContent()); }

private:
    static void contentSizeChanged(VelObject *pane, unsigned changed);
    static void contentItemChanged(void *pane, void **args);
    static void appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object);

    VelSkivContentSize m_contentSize;
    VelConnection m_contentItemChanged;
};
