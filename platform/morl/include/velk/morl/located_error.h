#pragma once

#include <string>

#include <velk/global.h>

// An error in a document or a file the engine reads, at a place in it. Lines and columns count from 1;
// 0 means unknown.
struct VelMorlLocatedError
{
    std::string url;
    int line = 0;
    int column = 0;
    std::string message;

    // "URL:LINE:COLUMN: message"
    VEL_EXPORT std::string toString() const;
    bool operator==(const VelMorlLocatedError &) const = default;
};
