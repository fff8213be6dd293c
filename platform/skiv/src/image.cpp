#include <velk/skiv/image.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <velk/metaobject_builder.h>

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
    if (base <= 0)
        return 0;
    const double exact = double(side) * other / base;
    return int(std::lround(std::min(exact, double(std::numeric_limits<int>::max()))));
}

} // namespace

int VelSkivImageSourceSize::width() const
{
    if (m_width >= 0)
        return m_width;
    const auto natural = m_image ? m_image->naturalSize() : std::nullopt;
    if (!natural)
        return 0;
    return m_height >= 0 ? scaled(m_height, natural->width, natural->height) : natural->width;
}

int VelSkivImageSourceSize::height() const
{
    if (m_height >= 0)
        return m_height;
    const auto natural = m_image ? m_image->naturalSize() : std::nullopt;
    if (!natural)
        return 0;
    return m_width >= 0 ? scaled(m_width, natural->height, natural->width) : natural->height;
}

void VelSkivImageSourceSize::changed()
{
    velEmit(this, WidthChanged);
    velEmit(this, HeightChanged);
    if (m_image)
        m_image->updateImplicitSize();
}

void VelSkivImageSourceSize::setWidth(int width)
{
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

VelSkivImage::VelSkivImage(VelSkivItem *parent) : VelSkivItem(parent), m_sourceSize(new VelSkivImageSourceSize(this)) {}

VelSkivImage::~VelSkivImage() = default;

void VelSkivImage::setSource(const VelUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    m_natural = source.isEmpty() ? std::nullopt : velSkivImageSize(source, this);
    const Status status = source.isEmpty() ? Null : m_natural ? Ready : Error;
    velEmit(this, SourceChanged);
    if (status != m_status) {
        m_status = status;
        velEmit(this, StatusChanged);
    }
    velEmit(m_sourceSize, VelSkivImageSourceSize::WidthChanged);
    velEmit(m_sourceSize, VelSkivImageSourceSize::HeightChanged);
    updateImplicitSize();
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
