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
// For a NAME.png it shows the density variant (NAME@2x.png, @3x, @4x) that suits the device pixel ratio of its
// window (or the default ratio, without a window), following changes of both; a variant keeps the picture's
// size, its pixel size divided by its factor. The implicit size is the source size.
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
    // The file shown, the source or one of its variants, with its size in pixels (none until one was read).
    const std::optional<VelSkivImageFile> &file() const { return m_file; }
    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode);
    bool mirror() const { return m_mirror; }
    void setMirror(bool mirror);

protected:
    // Called when another file is shown (another source, or the variant for another ratio), after file()
    // changed and before the image notifies it; for an item that draws the file's pixels.
    virtual void fileChange();

private:
    friend class VelSkivImageSourceSize;
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_IMAGE_SIGNALS(X)       \
    X(SourceChanged, sourceChanged)     \
    X(StatusChanged, statusChanged)     \
    X(FillModeChanged, fillModeChanged) \
    X(MirrorChanged, mirrorChanged)
    enum Signal { VEL_SKIV_IMAGE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    void itemChange(Change change, VelSkivItem *other) override;
    void updateImplicitSize();
    double pixelRatio() const;
    // Picks the file for the source at the current ratio and takes its size. sourceChanged: the source is new.
    void load(bool sourceChanged);
    // Loads again when the ratio is not the one the file was picked for.
    void followPixelRatio();
    // Follows the ratio of the window the image is in now.
    void watchWindow();

    VelUrl m_source;
    Status m_status = Null;
    std::optional<VelSkivImageFile> m_file;
    double m_loadedRatio = 0; // the ratio m_file was picked for
    VelConnection m_windowRatio;
    VelSkivImageSourceSize *m_sourceSize;
    FillMode m_fillMode = Stretch;
    bool m_mirror = false;
};
