#pragma once

#include <string>

#include <velk/color.h>
#include <velk/global.h>
#include <velk/object.h>
#include <velk/url.h>

// The `icon` group of a button: a themed icon `name` or an image `source`, the size to show it at (0: the
// image's own) and the colour to tint it with (transparent, the default: no tint). An icon with neither
// name nor source is empty.
class VEL_EXPORT VelSkivIcon : public VelObject
{
    VEL_OBJECT(VelSkivIcon)

public:
    explicit VelSkivIcon(VelObject *parent = nullptr);

    const std::string &name() const { return m_name; }
    void setName(const std::string &name);
    const VelUrl &source() const { return m_source; }
    void setSource(const VelUrl &source);
    int width() const { return m_width; }
    void setWidth(int width);
    int height() const { return m_height; }
    void setHeight(int height);
    VelColor color() const { return m_color; }
    void setColor(VelColor color);

    bool isEmpty() const { return m_name.empty() && m_source.isEmpty(); }

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ICON_SIGNALS(X)    \
    X(NameChanged, nameChanged)     \
    X(SourceChanged, sourceChanged) \
    X(WidthChanged, widthChanged)   \
    X(HeightChanged, heightChanged) \
    X(ColorChanged, colorChanged)
    enum Signal { VEL_SKIV_ICON_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    std::string m_name;
    VelUrl m_source;
    int m_width = 0;
    int m_height = 0;
    VelColor m_color = VelColor(0x00000000);
};
