/*
 * Paints a picture as a stencil: the shape comes from the alpha of the file's pixels and the
 * colour from the color property. A file change refills the alpha table and its dimensions
 * together, and paintedPixel combines that table with the current colour on demand, so a new
 * colour needs no reload.
 */
#include <velk/controls/color_image.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/image_size.h>

const VelMetaObject VelSkivColorImage::staticMetaObject =
    VelMetaObjectBuilder<VelSkivColorImage>("VelSkivColorImage", &VelSkivImage::staticMetaObject)
        .signals({VEL_SKIV_COLOR_IMAGE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("color", &VelSkivColorImage::color, &VelSkivColorImage::setColor, "colorChanged")
        .readOnlyProperty("paintedFile", &VelSkivColorImage::paintedFile, "paintedFileChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivColorImage, VelSkivImage)

VelSkivColorImage::VelSkivColorImage(VelSkivItem *parent) : VelSkivImage(parent) {}

VelSkivColorImage::~VelSkivColorImage() = default;

void VelSkivColorImage::setColor(VelColor color) { velUpdateProperty(this, ColorChanged, m_color, color); }

// Only the alpha is kept: the colour replaces the picture's own.
void VelSkivColorImage::fileChange()
{
    const std::shared_ptr<const VelSkivImagePixels> pixels = file() ? velSkivImagePixels(file()->url, this) : nullptr;
    // Cleared before the new pixels are looked at, so that without a file or pixels the image is
    // empty and paintedFile becomes an empty URL.
    m_alpha.clear();
    m_width = m_height = 0;
    VelUrl painted;
    if (pixels) {
        m_width = pixels->size.width;
        m_height = pixels->size.height;
        m_alpha.reserve(pixels->argb.size());
        for (std::uint32_t argb : pixels->argb)
            m_alpha.push_back(std::uint8_t(argb >> 24));
        painted = file()->url;
    }
    velUpdateProperty(this, PaintedFileChanged, m_paintedFile, std::move(painted));
}

VelColor VelSkivColorImage::paintedPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return VelColor();
    // Mirroring is applied on reading, not in the table: in a row 10 wide, x = 0 reads column 9.
    const int column = mirror() ? m_width - 1 - x : x;
    const int alpha = m_alpha[std::size_t(y) * std::size_t(m_width) + std::size_t(column)];
    // Adding 127 before dividing rounds to the nearest value: 128 * 128 = 16384, plus 127 is
    // 16511, which gives 64.
    return VelColor::fromArgb((alpha * m_color.alpha() + 127) / 255, m_color.red(), m_color.green(), m_color.blue());
}

std::vector<const VelSkivItem *> VelSkivColorImage::paintOrder() const
{
    // The children are kept in z order, so those below the picture come first.
    std::vector<const VelSkivItem *> order;
    order.reserve(childItems().size() + 1);
    bool pictureAdded = false;
    for (const VelSkivItem *child : childItems()) {
        // The picture goes in before the first child whose z is not negative, so a child with z 0
        // lies above it.
        if (!pictureAdded && !(child->z() < 0)) {
            order.push_back(this);
            pictureAdded = true;
        }
        order.push_back(child);
    }
    // Without children, or with all of them below, the picture comes last.
    if (!pictureAdded)
        order.push_back(this);
    return order;
}
