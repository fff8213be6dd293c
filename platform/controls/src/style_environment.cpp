/*
 * Reads the controls' settings file and the system colour scheme from environment variables, with
 * null and light as the answers when nothing usable is set.
 */
#include <velk/controls/style_private.h>

#include <velk/env.h>
#include <velk/log.h>
#include <velk/settings.h>

std::shared_ptr<const VelSettings> VelSkivStylePrivate::settings(const std::string &group)
{
    const std::optional<std::string> file = velgetenv("VELK_SKIV_CONTROLS_CONF");
    if (!file || file->empty())
        return nullptr;
    const VelSettings all(*file);
    return all.isLoaded() ? all.group(group) : nullptr;
}

bool VelSkivStylePrivate::isDarkSystemTheme()
{
    const std::optional<std::string> scheme = velgetenv("VELK_COLOR_SCHEME");
    if (!scheme || scheme->empty() || *scheme == "light")
        return false;
    if (*scheme == "dark")
        return true;
    // Read at every style object's creation: one warning per bad value is enough.
    static std::string warnedScheme;
    // Only the last bad value is remembered, so a repeated one stays quiet while a different one
    // warns again.
    if (*scheme != warnedScheme) {
        warnedScheme = *scheme;
        velWarning("VELK_COLOR_SCHEME=\"" + *scheme + "\" is neither \"dark\" nor \"light\"; using light");
    }
    return false;
}
