#pragma once

#include <cstdint>
#include <vector>

#include <velk/color.h>
#include <velk/url.h>
#include <velk/skiv/image.h>

// A picture shown in one colour (`ColorImage` of VelkSkiv.Controls.impl): the Image's file for the window's
// pixel ratio, every pixel in `color` with the picture's alpha (times the colour's own), flipped by `mirror`.
// The children with a negative z are drawn below the picture, the others above it.
//
// Nothing is drawn, so what would be painted is kept readable: the file (`paintedFile`, empty while nothing
// shows: no source, or a picture that cannot be read or decoded) and its pixels as painted.
class VEL_EXPORT VelSkivColorImage : public VelSkivImage
{
    VEL_OBJECT(VelSkivColorImage)

public:
    explicit VelSkivColorImage(VelSkivItem *parent = nullptr);
    ~VelSkivColorImage() override;

    VelColor color() const { return m_color; }
    void setColor(VelColor color);
    const VelUrl &paintedFile() const { return m_paintedFile; }

    // The painted picture in the file's pixels, (0, 0) at its top left as painted (mirrored while `mirror`
    // holds); an invalid colour outside it.
    int paintedWidth() const { return m_width; }
    int paintedHeight() const { return m_height; }
    VelColor paintedPixel(int x, int y) const;
    // The items in the order they are painted (as far as they are visible): the children with a negative z,
    // this item's picture (the item itself), then the other children.
    std::vector<const VelSkivItem *> paintOrder() const;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_COLOR_IMAGE_SIGNALS(X) X(ColorChanged, colorChanged) X(PaintedFileChanged, paintedFileChanged)
    enum Signal { VEL_SKIV_COLOR_IMAGE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void fileChange() override;

private:
    VelColor m_color{0};
    VelUrl m_paintedFile;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_alpha; // the picture's, row by row; the colour replaces the rest
};
