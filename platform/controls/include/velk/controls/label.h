#pragma once

#include <velk/color.h>
#include <velk/skiv/item.h>
#include <velk/skiv/text.h>

// The label template (`Label`): a text in the theme's label font, with the text's paddings, an optional
// background item drawn behind it, and the colour its links take. The background is placed over the whole
// label unless its position or size was set; its implicit size is read as implicitBackgroundWidth/Height.
class VEL_EXPORT VelSkivLabel : public VelSkivText, protected VelSkivItemChangeListener
{
    VEL_OBJECT(VelSkivLabel)

public:
    explicit VelSkivLabel(VelSkivItem *parent = nullptr);
    ~VelSkivLabel() override;

    VelSkivItem *background() const { return m_background; }
    void setBackground(VelSkivItem *item);
    double implicitBackgroundWidth() const { return m_implicitBackgroundWidth; }
    double implicitBackgroundHeight() const { return m_implicitBackgroundHeight; }
    VelColor linkColor() const { return m_linkColor; }
    void setLinkColor(VelColor color);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_LABEL_SIGNALS(X)                                       \
    X(BackgroundChanged, backgroundChanged)                             \
    X(ImplicitBackgroundWidthChanged, implicitBackgroundWidthChanged)   \
    X(ImplicitBackgroundHeightChanged, implicitBackgroundHeightChanged) \
    X(LinkColorChanged, linkColorChanged)
    enum Signal { VEL_SKIV_LABEL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void geometryChange(unsigned changed) override;
    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void itemDestroyed(VelSkivItem *item) override;

private:
    void layoutBackground();
    void updateImplicitBackgroundSize();

    VelSkivItem *m_background = nullptr;
    double m_implicitBackgroundWidth = 0;
    double m_implicitBackgroundHeight = 0;
    VelColor m_linkColor;
};
