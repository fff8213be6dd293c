#pragma once

// A point in an item's coordinates (or the scene's, the coordinates of the root item).
struct VelSkivPoint
{
    double x = 0;
    double y = 0;

    friend bool operator==(const VelSkivPoint &, const VelSkivPoint &) = default;
};
