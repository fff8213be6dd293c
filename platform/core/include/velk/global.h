#pragma once

// Symbols of the platform's libraries are exported explicitly; everything else is hidden.
#define VEL_EXPORT __attribute__((visibility("default")))
#define VEL_HIDDEN __attribute__((visibility("hidden")))

#define VEL_DISABLE_COPY(Class)    \
    Class(const Class &) = delete; \
    Class &operator=(const Class &) = delete;
