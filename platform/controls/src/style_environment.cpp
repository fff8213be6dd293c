#include <velk/controls/style_private.h>

#include <velk/env.h>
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
    return velgetenv("VELK_COLOR_SCHEME") == "dark";
}
