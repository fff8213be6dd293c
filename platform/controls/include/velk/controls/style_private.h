#pragma once

#include <memory>
#include <string>

#include <velk/global.h>
#include <velk/object.h>

class VelSettings;

// The control set's services for styles.
class VEL_EXPORT VelSkivStylePrivate
{
public:
    // The settings group of the style named group in the control set's INI file, which the environment variable
    // VELK_SKIV_CONTROLS_CONF names; null when the variable is unset, the file cannot be read (a warning says
    // so) or it has no such group. The file is read at each call.
    static std::shared_ptr<const VelSettings> settings(const std::string &group);
    // Whether the system uses a dark theme: VELK_COLOR_SCHEME is "dark". Read at each call; light when unset or
    // empty, and for a value other than "dark" or "light" after a warning (once for each such value in a row).
    static bool isDarkSystemTheme();

    // The next object up the chain along which attached properties propagate, or null at the top.
    static VelObject *propagationParent(const VelObject *object);
    // Connects function (called with data) to the change of propagationParent(object). The connection ends
    // with object.
    static VelConnection watchPropagationParent(const VelObject *object, VelObject::SlotFunction function, void *data);
};
