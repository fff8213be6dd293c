#pragma once

#include <string>
#include <string_view>

#include <velk/global.h>

class VEL_EXPORT VelDir
{
public:
    // Collapses separators, resolves "." and ".." (a ".." above the root stays at the root, a ".." at the
    // start of a relative path is kept), drops a trailing separator; the empty path stays empty and a
    // relative path that cancels out ("." or "a/..") gives ".". A resource path ":/x" keeps its ":" and is
    // cleaned as the absolute path "/x".
    static std::string cleanPath(std::string_view path);
};
