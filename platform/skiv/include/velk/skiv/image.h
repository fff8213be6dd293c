#pragma once

#include <optional>

#include <velk/url.h>
#include <velk/skiv/image_size.h>
#include <velk/skiv/item.h>

class VelSkivImage;

// The `sourceSize` group of an image: the size to show the picture at. A side not set follows the picture
// (keeping its aspect ratio when the other side is set), and reads as what it follows.
class VEL_EXPORT VelSkivImageSourceSize : public VelObject
{
    VEL_OBJECT(VelSkivImageSourceSize)

public:
    explicit VelSkivImageSourceSize(VelSkivImage *image = nullptr);

    int width() const;
    void setWidth(int width);
    void resetWidth();
    int height() const;
    void setHeight(int height);
    void resetHeight();
    bool isWidthSet() const { return m_width >= 0; }
    bool isHeightSet() const { return m_height >= 0; }

private:
    friend class VelSkivImage;
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_IMAGE_SOURCE_SIZE_SIGNALS(X) X(WidthChanged, widthChanged) X(HeightChanged, heightChanged)
    enum Signal { VEL_SKIV_IMAGE_SOURCE_SIZE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    void changed();

    VelSkivImage *m_image;
    int m_width = -1;
    int m_height = -1;
};

// A picture from a URL ("velres:" resources or files): PNG images, whose size is read from their header.
// The implicit size is the source size.
class VEL_EXPORT VelSkivImage : public VelSkivItem
{
    VEL_OBJECT(VelSkivImage)

public:
    enum Status : int { Null, Ready, Loading, Error };
    enum FillMode : int { Stretch, PreserveAspectFit, PreserveAspectCrop, Tile, TileVertically, TileHorizontally, Pad };

    explicit VelSkivImage(VelSkivItem *parent = nullptr);
    ~VelSkivImage() override;

    const VelUrl &source() const { return m_source; }
    void setSource(const VelUrl &source);
    Status status() const { return m_status; }
    VelSkivImageSourceSize *sourceSize() const { return m_sourceSize; }
    // The picture's own size (none until one was read).
    std::optional<VelSkivImageSize> naturalSize() const { return m_natural; }
    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode);
    bool mirror() const { return m_mirror; }
    void setMirror(bool mirror);

private:
    friend class VelSkivImageSourceSize;
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_IMAGE_SIGNALS(X)       \
    X(SourceChanged, sourceChanged)     \
    X(StatusChanged, statusChanged)     \
    X(FillModeChanged, fillModeChanged) \
    X(MirrorChanged, mirrorChanged)
    enum Signal { VEL_SKIV_IMAGE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    void updateImplicitSize();

    VelUrl m_source;
    Status m_status = Null;
    std::optional<VelSkivImageSize> m_natural;
    VelSkivImageSourceSize *m_sourceSize;
    FillMode m_fillMode = Stretch;
    bool m_mirror = false;
};
