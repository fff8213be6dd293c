/*
 * Remembers a part's implicit size, counting a missing part or a NaN size as 0, and returns from
 * update the bits of what differs from last time.
 */
#include <velk/controls/part_size.h>

#include <cmath>

#include <velk/property_update.h>
#include <velk/skiv/item.h>

double VelSkivPartSize::counted(double size) { return std::isnan(size) ? 0 : size; }

unsigned VelSkivPartSize::update(const VelSkivItem *part)
{
    const double width = part ? counted(part->implicitWidth()) : 0;
    const double height = part ? counted(part->implicitHeight()) : 0;
    unsigned changed = 0;
    if (!velSameValue(width, m_width))
        changed |= Width;
    if (!velSameValue(height, m_height))
        changed |= Height;
    m_width = width;
    m_height = height;
    return changed;
}
