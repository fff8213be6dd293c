/*
 * Picks the picture file for a source URL and the window's pixel ratio, and derives the item's
 * implicit size from it. VelSkivImage::load finds the file and reports the status; the source size
 * object then answers width and height from the sides that were set or from that file, and
 * updateImplicitSize copies the two to the item. Setting another source loads again, and so does a
 * pixel ratio that differs from the one last loaded for.
 */
#include <velk/skiv/image.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <velk/metaobject_builder.h>
#include <velk/skiv/window.h>

const VelMetaObject VelSkivImageSourceSize::staticMetaObject =
    VelMetaObjectBuilder<VelSkivImageSourceSize>("VelSkivImageSourceSize", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_IMAGE_SOURCE_SIZE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("width", &VelSkivImageSourceSize::width, &VelSkivImageSourceSize::setWidth,
                  &VelSkivImageSourceSize::resetWidth, "widthChanged")
        .property("height", &VelSkivImageSourceSize::height, &VelSkivImageSourceSize::setHeight,
                  &VelSkivImageSourceSize::resetHeight, "heightChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivImageSourceSize, VelObject)

VelSkivImageSourceSize::VelSkivImageSourceSize(VelSkivImage *image) : VelObject(image), m_image(image) {}

namespace {

// The other side for an aspect-kept size: side * other / base of the natural size, or 0 without one. A very
// long side (a large set size on a thin picture) stays at the largest int.
int scaled(int side, int other, int base)
{
    // Guards the division below against a picture side of 0.
    if (base <= 0)
        return 0;
    // Computed in double, since side * other could overflow an int. A width of 100 set on a 200x50
    // picture gives the height 100 * 50 / 200 = 25.
    const double exact = double(side) * other / base;
    return int(std::lround(std::min(exact, double(std::numeric_limits<int>::max()))));
}

// A side of the picture as shown: the file's pixels over its factor.
int pictureSide(int pixels, int factor) { return int(std::lround(double(pixels) / factor)); }

} // namespace

// A set width wins, then one derived from a set height, then the picture's own. For a 200x100 file
// of factor 2 with nothing set, the result is 200 / 2 = 100; with the height set to 30 it is 30 *
// 200 / 100 = 60. The factor plays no part in the second case because it cancels out of the ratio.
int VelSkivImageSourceSize::width() const
{
    // A negative member means the side is not set, so 0 counts as a set side.
    if (m_width >= 0)
        return m_width;
    const VelSkivImageFile *file = m_image && m_image->file() ? &*m_image->file() : nullptr;
    if (!file)
        return 0;
    return m_height >= 0 ? scaled(m_height, file->size.width, file->size.height)
                         : pictureSide(file->size.width, file->factor);
}

int VelSkivImageSourceSize::height() const
{
    // Mirrors width(): the set height, then one derived from a set width, then the file's height
    // over its factor.
    if (m_height >= 0)
        return m_height;
    const VelSkivImageFile *file = m_image && m_image->file() ? &*m_image->file() : nullptr;
    if (!file)
        return 0;
    return m_width >= 0 ? scaled(m_width, file->size.height, file->size.width)
                        : pictureSide(file->size.height, file->factor);
}

void VelSkivImageSourceSize::changed()
{
    // Both signals go out whichever side was set, because a side that is not set may be derived
    // from the other one.
    velEmit(this, WidthChanged);
    velEmit(this, HeightChanged);
    if (m_image)
        m_image->updateImplicitSize();
}

void VelSkivImageSourceSize::setWidth(int width)
{
    // A negative width is ignored rather than taken as a reset: -1 marks an unset side, and only
    // resetWidth() puts it back.
    if (width < 0 || width == m_width)
        return;
    m_width = width;
    changed();
}

void VelSkivImageSourceSize::resetWidth()
{
    if (m_width < 0)
        return;
    m_width = -1;
    changed();
}

void VelSkivImageSourceSize::setHeight(int height)
{
    if (height < 0 || height == m_height)
        return;
    m_height = height;
    changed();
}

void VelSkivImageSourceSize::resetHeight()
{
    if (m_height < 0)
        return;
    m_height = -1;
    changed();
}

const VelMetaObject VelSkivImage::staticMetaObject =
    VelMetaObjectBuilder<VelSkivImage>("VelSkivImage", &VelSkivItem::staticMetaObject)
        .enumeration("Status", {{"Null", Null}, {"Ready", Ready}, {"Loading", Loading}, {"Error", Error}})
        .enumeration("FillMode", {{"Stretch", Stretch},
                                  {"PreserveAspectFit", PreserveAspectFit},
                                  {"PreserveAspectCrop", PreserveAspectCrop},
                                  {"Tile", Tile},
                                  {"TileVertically", TileVertically},
                                  {"TileHorizontally", TileHorizontally},
                                  {"Pad", Pad}})
        .signals({VEL_SKIV_IMAGE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("source", &VelSkivImage::source, &VelSkivImage::setSource, "sourceChanged")
        .readOnlyProperty("status", &VelSkivImage::status, "statusChanged", 0, "Status")
        .readOnlyProperty("sourceSize", &VelSkivImage::sourceSize, nullptr, VelMetaProperty::Constant)
        .property("fillMode", &VelSkivImage::fillMode, &VelSkivImage::setFillMode, "fillModeChanged", 0, "FillMode")
        .property("mirror", &VelSkivImage::mirror, &VelSkivImage::setMirror, "mirrorChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivImage, VelSkivItem)

// An image made inside a window got its window before it was an image: it watches from here.
VelSkivImage::VelSkivImage(VelSkivItem *parent) : VelSkivItem(parent), m_sourceSize(new VelSkivImageSourceSize(this))
{
    watchWindow();
}

VelSkivImage::~VelSkivImage() = default;

void VelSkivImage::setSource(const VelUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    // SourceChanged is left to load(), which sends it once the file for the new source is in
    // place.
    load(true);
}

double VelSkivImage::pixelRatio() const
{
    return window() ? window()->devicePixelRatio() : VelSkivWindow::defaultDevicePixelRatio();
}

// Finds the file for the current source and ratio, then reports what changed. The flag tells a new
// source from a new ratio: with a new ratio and the same file, neither source nor size signals are
// sent.
void VelSkivImage::load(bool sourceChanged)
{
    // Kept for an empty source as well; followPixelRatio compares against it to see whether a
    // reload is due.
    m_loadedRatio = pixelRatio();
    std::optional<VelSkivImageFile> file =
        m_source.isEmpty() ? std::nullopt : velSkivImageFileForRatio(m_source, m_loadedRatio, this);
    // Must be compared before the move below, which overwrites m_file.
    const bool fileChanged = file != m_file;
    m_file = std::move(file);
    // Runs once m_file holds the new value and before the signals, so that what it updates is
    // ready for their listeners.
    if (fileChanged)
        fileChange();
    // The file has been looked up by now, so the status goes straight to its final value without
    // passing through Loading.
    const Status status = m_source.isEmpty() ? Null : m_file ? Ready : Error;
    if (sourceChanged)
        velEmit(this, SourceChanged);
    if (status != m_status) {
        m_status = status;
        velEmit(this, StatusChanged);
    }
    if (sourceChanged || fileChanged) {
        // The source size reads its values from m_file, so its signals have to follow the
        // assignment above.
        velEmit(m_sourceSize, VelSkivImageSourceSize::WidthChanged);
        velEmit(m_sourceSize, VelSkivImageSourceSize::HeightChanged);
        updateImplicitSize();
    }
}

void VelSkivImage::fileChange() {}

void VelSkivImage::followPixelRatio()
{
    // Without a source there is no file to choose, and at an unchanged ratio the choice would be
    // made from the same factors in the same order.
    if (!m_source.isEmpty() && pixelRatio() != m_loadedRatio)
        load(false);
}

void VelSkivImage::itemChange(Change change, VelSkivItem *other)
{
    VelSkivItem::itemChange(change, other);
    if (change != Change::WindowHasChanged)
        return;
    watchWindow();
    // The new window may have another ratio without any signal being sent for it, so the ratio is
    // compared here as well.
    followPixelRatio();
}

void VelSkivImage::watchWindow()
{
    // Drops the connection to the previous window first; otherwise an image moved between windows
    // would go on following both.
    VelObject::disconnect(m_windowRatio);
    if (VelSkivWindow *window = this->window()) {
        // The signal's index belongs to the class, so one lookup serves all images.
        static const int ratioChanged = VelSkivWindow::staticMetaObject.indexOfSignal("devicePixelRatioChanged");
        m_windowRatio = VelObject::connect(window, ratioChanged, this, [this](void **) { followPixelRatio(); });
    }
}

void VelSkivImage::updateImplicitSize() { setImplicitSize(m_sourceSize->width(), m_sourceSize->height()); }

void VelSkivImage::setFillMode(FillMode mode)
{
    if (mode == m_fillMode)
        return;
    m_fillMode = mode;
    velEmit(this, FillModeChanged);
}

void VelSkivImage::setMirror(bool mirror)
{
    if (mirror == m_mirror)
        return;
    m_mirror = mirror;
    velEmit(this, MirrorChanged);
}
