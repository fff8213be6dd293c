#pragma once

#include <velk/global.h>

class VelSkivItem;

// The implicit size of a container's part (its content, a header, a footer, a label) as the container counts
// it: none without the part, and none along a side that is not a number, so that one bad item cannot make the
// container's own size not a number.
class VEL_EXPORT VelSkivPartSize
{
public:
    // What an update changed, as bits.
    enum Change : unsigned { Width = 1, Height = 2 };

    double width() const { return m_width; }
    double height() const { return m_height; }
    // Takes the part's implicit size (none for a null part).
    unsigned update(const VelSkivItem *part);

    static double counted(double size);

private:
    double m_width = 0;
    double m_height = 0;
};
